/*
 * Follows the player through hits, going down, revival and death, and then checks what is kept
 * between games. Setting hp to 0 and stepping is how the cases knock the player down: alone that
 * soon means death, while a standing ally or remote player leaves time to bleed out or be revived.
 * The fixture supplies the zombies and a two-player session. Later cases cover texts, snapshots,
 * accessories, voice and sleeves.
 */
#include "game/core/unlocks.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/last_words.hpp"
#include "game/player/snapshot.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "player_test.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// An ally who stays as the test leaves it.
class Bystander final : public Ally {
    void on_create() override { ++global().bots; }
};

/// Keeps a text entry open.
class Typist final : public Entity {
    void on_step() override { scr_get_string("Say:", "", ask); }
    bool ask = true;
};

class LifeTest : public PlayerTest {
protected:
    // The zombie stands on the player, so it bites without having to walk. A caller that expects
    // it to vanish keeps a Handle instead of the reference.
    obj_zombie& touching_zombie(ZombieKind kind) {
        auto& zombie = create<obj_zombie>(player().position());
        zombie.type = kind;
        return zombie;
    }

    /// A multiplayer game with one remote player, in slot 2.
    obj_ghost_player& play_with_peer() {
        play();
        create<RecordingHost>();
        roster()[2].name = "Ann";
        auto& peer = create<obj_ghost_player>(900, player().y);
        // This has to match the roster slot filled above, because a revive names its reviver by
        // that number.
        peer.my_id = 2;
        return peer;
    }
};

TEST_F(LifeTest, ACrowdTakesOneHitPointAtATime) {
    play();
    for (int count = 0; count < 3; ++count) touching_zombie(ZombieKind::civil);
    step(5);
    // Three zombies bite together, but only one point is lost. The elevator then shields the
    // player through 60 steps of contact.
    EXPECT_EQ(player().hp, 9);
    player().in_elevator = true;
    step(60);
    EXPECT_EQ(player().hp, 9);
}

TEST_F(LifeTest, MummiesAndDoctorsSteal) {
    play();
    set_money(19);
    touching_zombie(ZombieKind::mummy);
    ASSERT_TRUE(step_until([] { return player().hp == 8; }));
    EXPECT_EQ(global().money(), 9);

    destroy_all<obj_zombie>();
    // The Handle turns false once the doctor is gone, which happens after he has taken money and
    // no hit points.
    const Handle<obj_zombie> doctor = touching_zombie(ZombieKind::doctor);
    doctor->doctake = 5;
    step(3);
    EXPECT_EQ(global().money(), 0);
    EXPECT_EQ(player().hp, 8);
    EXPECT_FALSE(doctor);
}

TEST_F(LifeTest, BleedsOutInTheSameTimeAtEitherRate) {
    for (const int fps : {30, 60}) {
        play({.frames_per_second = fps});
        // Without an ally the fall would soon be death, and there would be no bleeding time to
        // measure.
        create<Bystander>();
        set_money(50);
        global().points = 0;
        player().hp = 0;
        // 1000 steps at 30 and 2000 at 60 are the same 33 seconds; one step earlier the player is
        // still alive.
        step(1000 * fps / 30 - 1);
        EXPECT_TRUE(player().dyingg);
        EXPECT_FALSE(player().died);
        step();
        EXPECT_TRUE(player().died);
        EXPECT_EQ(global().points, 2 * global().level + 100);
    }
}

TEST_F(LifeTest, DiesWhenTheLastAllyFalls) {
    play();
    auto& ally = create<Bystander>();
    player().hp = 0;
    step(10);
    EXPECT_FALSE(player().died);
    ally.hp = 0;
    step();
    EXPECT_TRUE(player().died);
}

TEST_F(LifeTest, FreeReviveWorksOnceAlsoInMultiplayer) {
    for (const bool multiplayer : {false, true}) {
        finish_startup();
        global().perk_selected = Perk::rewind;
        play();
        if (multiplayer) create<RecordingHost>();
        player().hp = 0;
        step(2);
        EXPECT_EQ(player().hp, full_hp);
        EXPECT_TRUE(shows("you were revived!"));
        player().hp = 0;
        step(2);
        EXPECT_TRUE(player().died);
    }
}

TEST_F(LifeTest, RemoteReviveNeedsItsReviverAlive) {
    auto& peer = play_with_peer();
    player().hp = 0;
    // No player sits in slot 3, so this revive is ignored, while the one from slot 2 works.
    player().revive_from_afar(3, 1);
    step(2);
    EXPECT_TRUE(player().down());
    player().revive_from_afar(2, 1);
    step(2);
    EXPECT_TRUE(player().standing());

    // A reviver who is down as well cannot help.
    player().hp = peer.hp = 0;
    player().revive_from_afar(2, 1);
    step(2);
    EXPECT_TRUE(player().down());
    EXPECT_FALSE(player().died);
}

TEST_F(LifeTest, SpectatesAndComesBackWithAPistolThatFires) {
    const auto& peer = play_with_peer();
    give(Weapon::ak47);
    player().hp = 0;
    // Cuts the bleeding short, so that the player turns into a spectator and follows the peer.
    player().bleed_out = 1;
    step(2);
    EXPECT_FALSE(player().visible);
    EXPECT_EQ(player().x, peer.x);

    // A new round ends the spectating: the player stands at the start again, without the ak47. The
    // shot from 7 to 6 proves the pistol usable and loaded.
    ++global().level;
    step(2);
    EXPECT_TRUE(player().visible && player().standing());
    EXPECT_EQ(player().x, Arena::player_start.x);
    EXPECT_EQ(gun().weapon, WeaponCode{Weapon::pistol});
    tap(MouseButton::left);
    EXPECT_EQ(gun().bul[Weapon::pistol], 6);
}

TEST_F(LifeTest, TextEntryIsNeitherWipedNorACheat) {
    play();
    create<RecordingHost>();
    create<Typist>();
    step(2);
    const double money = global().money();
    // The text holds an S, which wipes typed letters during play, and a cheat word; the entry must
    // keep the whole line and pay nothing.
    type("yes zenrex");
    step();
    EXPECT_EQ(find<obj_HUD_message>()->get_string_val, "yes zenrex");
    EXPECT_EQ(global().money(), money);
}

TEST_F(LifeTest, NorIsALineInTheChatBox) {
    play();
    create<RecordingHost>();
    open_chat_box();
    step(2);
    const double money = global().money();
    type("yes zenrex");
    step();
    EXPECT_TRUE(shows("yes zenrex"));
    EXPECT_EQ(global().money(), money);
}

TEST_F(LifeTest, LastWordsSumUpTheGame) {
    play();
    global().level = 7;
    EXPECT_THAT(last_words(10).text, StartsWith("YOU SURVIVED FOR: 7 ROUNDS,\r\n"));
    EXPECT_THAT(last_words(10).text, HasSubstr("and spilt 274.30 gallons of blood..."));

    global().gamemode = GameMode::challenge;
    // Of 240 seconds 125 are used, which is 2 minutes and 5 seconds, printed without a leading
    // zero.
    find<obj_level_counter>()->time_left = 240 - 125;
    EXPECT_THAT(last_words(0).text, StartsWith("YOU SURVIVED FOR: 2:5,"));

    create<RecordingHost>();
    roster()[3] = {.name = "Ann", .kills = 12};
    EXPECT_THAT(last_words(0).text, testing::ContainsRegex("ROUNDS\r\nAnn [a-z ]+ 12 [a-z -]+#"));
}

TEST_F(LifeTest, FallingOutOfTheMapLeadsBackToTheStart) {
    play();
    player().y = Arena::height + 100;
    step(5);
    EXPECT_TRUE(shows("out of the frikking map"));
    click(view().centre() + Vec2{0, 65});
    step(3);
    EXPECT_FALSE(global().ask_question);
    EXPECT_EQ(player().position(), Arena::player_start);
}

TEST_F(LifeTest, KneelingIsSilentAndEarnsTheMedicTrophy) {
    play();
    set_key(key_for('D'), true);
    step(3);
    player().start_reviving(40);
    // Throws away the sounds recorded so far, so that footsteps made before kneeling do not count.
    // D stays pressed throughout.
    sounds();
    // One step short of the 40, so the gun is still hidden; two more end the kneeling.
    step(39);
    EXPECT_FALSE(gun().visible);
    EXPECT_THAT(sounds(),
                testing::Each(testing::Not(testing::AnyOf(snd_footstep1, snd_footstep2, snd_footstep3))));
    step(2);
    EXPECT_TRUE(gun().visible);
    EXPECT_TRUE(owns_trophy(Trophy::medic));
}

TEST_F(LifeTest, ChallengeScoreIsOfferedOnceWhenOnline) {
    play({.mode = GameMode::challenge});
    game().device.online = true;
    global().points = 30;
    set_money(50);
    player().hp = 0;
    step(35);
    // 30 points plus twice the 50 money.
    EXPECT_TRUE(shows("Your score was: 130 (30 + 100)"));
    click(view().centre() + Vec2{60, 45});
    step(10);
    EXPECT_FALSE(global().ask_question);
}

TEST_F(LifeTest, GoreNeedsBothItsSwitches) {
    for (const int option : {0, 1}) {
        for (const int in_file : {0, 1}) {
            finish_startup();
            store("settings", "gore", option);
            ini("settings.ini").set("settings", "bloodandgore", in_file);
            start_arena();
            // Just one of the four combinations turns it on.
            EXPECT_EQ(global().bloodandgore, option == 1 && in_file == 1);
        }
    }
}

TEST_F(LifeTest, ContinuesASnapshotOnce) {
    // 999 is no weapon and falls back to 1, while 109 is kept as it is. The second play() starts
    // with full health because the first has used up the snapshot.
    write_file("settings.ini", "[game]\nload=1\ncurrent_round=6\ncurrent_hp=4\nweapon1=999\nweapon2=109\n");
    play();
    EXPECT_EQ(std::tuple(global().level, player().hp), std::tuple(6, 4));
    EXPECT_EQ(std::tuple(gun().slot1.number(), gun().slot2.number()), std::tuple(1, 109));
    play();
    EXPECT_EQ(player().hp, full_hp);
}

TEST_F(LifeTest, ASavedGameComesBackAsItWasLeft) {
    const auto state = [&] {
        return std::tuple(global().level, global().money(), player().hp, gun().slot1.number(),
                          gun().slot2.number(), gun().grenades, gun().meat_peace);
    };
    play();
    global().level = 7;
    set_money(1234);
    player().hp = 3;
    gun().slot1 = Weapon::uzi;
    gun().slot2 = WeaponCode{Weapon::awp, true};
    gun().grenades = 1;
    gun().meat_peace = 5;
    const auto left = state();
    scr_save();

    play();
    EXPECT_EQ(state(), left);
}

TEST_F(LifeTest, AccessoriesAreChargedInRoundTwoButNeverInAChallenge) {
    finish_startup();
    set_stock(Item::dual_pistols, 3);
    set_stock(Item::molotovs, 3);
    // The challenge comes first: the molotov check of the second pass then shows that its round
    // two took nothing, and the final 2 comes from carnage alone.
    for (const GameMode mode : {GameMode::challenge, GameMode::carnage}) {
        play({.mode = mode});
        EXPECT_EQ(stock(Item::molotovs), 3);
        EXPECT_EQ(player().dual_wield, mode == GameMode::carnage);
        global().level = 2;
        step(10);
    }
    EXPECT_EQ(std::tuple(stock(Item::dual_pistols), stock(Item::molotovs)), std::tuple(2, 2));
}

TEST_F(LifeTest, SecondPistolAnswersOnlyThePlainOne) {
    play();
    move_mouse(gun().position() + Vec2{100, 0});
    const auto bullets_of_a_shot = [&](bool dual) {
        player().dual_wield = dual;
        gun().bul[Weapon::pistol] = 7;
        step(60);
        tap(MouseButton::left);
        int fired = 0;
        // Bullets are removed right after counting, so that none is counted again in the next
        // frame.
        for (int frame = 0; frame < 30; ++frame, step()) {
            fired += count_of<obj_bullet>();
            destroy_all<obj_bullet>();
        }
        return fired;
    };
    EXPECT_EQ(bullets_of_a_shot(true), 2);
    gun().weapon = gun().slot1 = gun().slot1.with_upgrade();
    // With the upgraded pistol the second one makes no difference.
    EXPECT_EQ(bullets_of_a_shot(true), bullets_of_a_shot(false));
}

TEST_F(LifeTest, VoiceNeverRepeatsItselfNorTalksOverItself) {
    play();
    // Leaves time for earlier speech to end, as the same wait does further down.
    step(200);
    const auto says = [&](SoundId line) {
        sounds();
        scr_player_talk(line, 1);
        step(2);
        return std::ranges::count(sounds(), line) == 1;
    };
    EXPECT_TRUE(says(snd_voice_minigun));
    EXPECT_FALSE(says(snd_voice_chainsaw));
    step(200);
    // The first line is over by now, so this refusal comes from the repetition; a different line
    // is spoken.
    EXPECT_FALSE(says(snd_voice_minigun));
    EXPECT_TRUE(says(snd_voice_chainsaw));
}

TEST_F(LifeTest, SleevesComeFromTheTorsoFile) {
    finish_startup();
    EXPECT_EQ(sleeves_of(32).length, SleeveLength::none);
    EXPECT_EQ(sleeves_of(44).length, SleeveLength::short_sleeves);
    EXPECT_EQ(number_of(sleeves_of(0).colour), 8879180);
    // Both ends of the file are compared byte for byte, so its line ends, the order of these
    // entries and even the closing semicolon are pinned.
    EXPECT_THAT(*file("torso.ini"), StartsWith("\r\n[color]\r\n44=1627098\r\n45=15198183\r\n"));
    EXPECT_THAT(*file("torso.ini"), testing::EndsWith("\r\n45=2\r\n44=1;\r\n"));
}

TEST_F(LifeTest, EveryLookOfEveryGunHasSleeves) {
    finish_startup();
    for (int number = 1; number <= last_weapon; ++number) {
        const auto weapon = static_cast<Weapon>(number);
        if (weapon == Weapon::raygun) continue;
        for (const SpriteId plain : {weapon_info(weapon).sprite, weapon_info(weapon).reload.sprite}) {
            if (plain == SpriteId::none) continue;
            for (const SpriteId look : {plain, scr_upgrade_init(plain, {weapon, true})}) {
                for (const auto length : {SleeveLength::short_sleeves, SleeveLength::long_sleeves}) {
                    // Getting the same sprite back would mean that no picture with sleeves is
                    // known for it.
                    EXPECT_NE(scr_sleeves_init(look, length), look) << weapon_info(weapon).name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vyx
