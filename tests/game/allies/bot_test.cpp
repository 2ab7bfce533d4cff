/*
 * Plays bot allies through small arenas and checks what they do on their own. Each test builds its
 * arena from options and lines of text that place extra objects, sets health, level or position
 * directly, then steps frames until a condition holds or a limit is reached. Zombies are still
 * dummies that go only where a test puts them. Bots and zombies are made or looked up anew after
 * each start_arena.
 */
#include "allies_test.hpp"
#include "game/core/dialog.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/bullet.hpp"

namespace vyx {
namespace {

class Bots : public AlliesTest {
protected:
    // Ends in a newline so that it can be joined with other placement lines, as in ledge + marker.
    static constexpr const char* marker = "place obj_bot_creator 700 436\n";

    /// Holds the bot in its place meanwhile.
    int frames_until(obj_bot& bot, const std::function<bool()>& condition, int limit = patience) {
        // The condition is tested before each step, so a result equal to the limit means that it
        // was false at every check, and one that turns true in the last step goes unnoticed.
        const Vec2 place = bot.position();
        int frames = 0;
        for (; frames < limit && !condition(); ++frames) {
            bot.move_to(place);
            step();
        }
        return frames;
    }
};

TEST_F(Bots, ComeInTheChosenNumberAndTheirOwnClothesButNotToAChallenge) {
    // Stored before the arena starts, and for bot 2 alone: bots 1 and 3 keep their default names
    // and hair 0.
    store("clothing", "b2_name", "Aino");
    store("clothing", "b2_hair", 3);
    start_arena({.bots = 3, .more = marker});
    EXPECT_EQ(count_of<obj_bot_weapon>(), 3);
    EXPECT_EQ(global().bots, 3);
    EXPECT_EQ(global().alive_bots, 3);
    EXPECT_FALSE(exists<obj_bot_creator>());
    EXPECT_TRUE(shows("bot1") && shows("Aino") && shows("bot3"));
    for (const obj_bot& bot : each<obj_bot>()) EXPECT_EQ(bot.outfit.hair, bot.number == 2 ? 3 : 0);

    start_arena({.mode = GameMode::challenge, .bots = 3, .more = marker});
    EXPECT_FALSE(exists<obj_bot>());
}

TEST_F(Bots, FollowAPlayerWhoIsOutOfSightOverAStep) {
    start_arena({.more = "place obj_solid 1100 448\n"});
    auto& bot = create<obj_bot>(1500, here.y);
    EXPECT_TRUE(step_until([&] { return bot.x < 1080; }, 900));
}

TEST_F(Bots, ShootWhatTheySeeButNeverThePlayerNorThroughADoor) {
    start_arena();
    auto& bot = create<obj_bot>(700, here.y);
    EXPECT_EQ(frames_until(bot, exists<obj_bullet>, 100), 100);

    start_arena({.more = "place obj_door 800 448\n"});
    auto& walled_in = create<obj_bot>(700, here.y);
    auto& hidden = dummy({900, here.y});
    EXPECT_EQ(frames_until(walled_in, exists<obj_bullet>, 100), 100);

    hidden.x = 450;
    // The result is dropped because the check below repeats the condition, and so also sees a hit
    // in the last frame.
    frames_until(
        walled_in, [&] { return hidden.hp < hidden.start_hp - 0.5; }, 100);
    EXPECT_LT(hidden.hp, hidden.start_hp - 0.5);
    EXPECT_EQ(walled_in.look_dir, Side::left);
}

TEST_F(Bots, LoadAndEmptyEveryGunThatTheyCanGet) {
    using enum Weapon;
    for (const Weapon weapon : {pistol, uzi, shotgun, rifle, ak47, spas, rpk, mp5, aug, deagle, famas, awp,
                                thompson, winchester, lupara, murphy}) {
        SCOPED_TRACE(weapon_info(weapon).name);
        start_arena();
        auto& bot = create<obj_bot>(800, here.y);
        const auto& zombie = dummy({900, here.y});
        obj_bot_weapon& gun = bot.gun();
        gun.take(weapon, 0);
        const int loading = frames_until(bot, [&] { return gun.bul[weapon] == magazine_of(weapon); });
        EXPECT_LT(loading, 400);  // The Winchester's long opening is played for its first round only.
        EXPECT_FALSE(exists<obj_bullet>());

        EXPECT_LT(frames_until(bot, [&] { return gun.bul[weapon] == 0; }), patience);
        // Gives the last shots time to cross the 100 pixels to the zombie.
        step(10);
        EXPECT_LT(zombie.hp, zombie.start_hp - 5);
    }
}

TEST_F(Bots, TakeABetterGunFromAWallOnceTheyHaveOutgrownTheirs) {
    start_arena({.more = "place obj_pickup_ak 900 434\n"});
    auto& bot = create<obj_bot>(900, here.y);
    const auto has_ak = [&] { return bot.gun().weapon == Weapon::ak47; };
    global().level = 2;
    // Holding the bot at the gun's place on the wall leaves the level as the one thing that
    // changes: no purchase in 200 frames at level 2, the gun within 50 at level 3.
    EXPECT_EQ(frames_until(bot, has_ak, 200), 200);
    global().level = 3;
    EXPECT_LT(frames_until(bot, has_ak), 50);
    EXPECT_EQ(bot.gun().goodnes, 13);
    EXPECT_EQ(bot.gun().bul[Weapon::ak47], 0);
}

TEST_F(Bots, GoDownAtTheTenthBiteAndBleedOutUnlessPaused) {
    start_arena();
    auto& bot = create<obj_bot>(1200, here.y);
    const Handle<obj_bot> alive = bot;
    auto& zombie = dummy(bot.position());
    const int mauling = frames_until(bot, [&] {
        zombie.move_to(bot.position());
        return bot.down();
    });
    // Ten bites have nine rests of about 10 frames between them, hence 90.
    EXPECT_NEAR(mauling, 9 * 10, 12);
    EXPECT_EQ(global().alive_bots, 0);
    zombie.destroy();

    // A downed bot lasts about 1000 frames. It is alive after 980 and another 100 under the
    // message, 1080 in all, and gone 40 after the dialog closes, so the paused frames do not
    // count.
    step(980);
    scr_show_message("Wait");
    step(100);
    ASSERT_TRUE(alive);
    close_dialog();
    step(40);
    EXPECT_FALSE(alive || exists<obj_bot_weapon>());
}

TEST_F(Bots, AreRevivedByThePlayerForATrophyAndByEachOther) {
    start_arena({.more = "place obj_door 1500 448\n"});  // Or a map without doors earns a trophy too.
    auto& bot = create<obj_bot>(here);
    bot.hp = 0;
    step(10);
    EXPECT_TRUE(shows("to revive"));
    const int points = global().vyx_points();
    tap(find<obj_level_counter>()->use_key);
    EXPECT_TRUE(player1().reviving);
    step(34);
    EXPECT_EQ(bot.hp, full_hp);
    EXPECT_FALSE(player1().reviving);
    EXPECT_EQ(global().alive_bots, 1);
    EXPECT_EQ(global().vyx_points(), points + 8);

    bot.hp = 0;
    auto& medic = create<obj_bot>(bot.position());
    EXPECT_LT(frames_until(medic, [&] { return bot.standing(); }), 60);
    // Still 8 above the start: a revival by another bot adds no points.
    EXPECT_EQ(global().vyx_points(), points + 8);
}

TEST_F(Bots, AreFetchedBackWhenTheyLeaveTheRoom) {
    start_arena({.bots = 1, .more = "place obj_bot_creator 1500 436\n"});
    step(10);
    find<obj_bot>()->y = room().height + 200;
    step(3);
    EXPECT_TRUE(shows("your bot got himself out of the map"));
    EXPECT_EQ(find<obj_bot>()->position(), (Vec2{player1().xstart, player1().ystart}));
}

TEST_F(Bots, InAFullTeamCanBeTurnedTowardOneThatIsDown) {
    start_arena({.bots = 3, .more = marker});
    obj_bot& medic = *find<obj_bot>();
    obj_bot& patient = *nearest<obj_bot>(here, &medic);
    patient.hp = 0;
    for (const Side side : {Side::left, Side::right}) {
        patient.x = medic.x + 100 * sign(side);
        // Called directly with no step in between, so neither bot moves before the direction is
        // read.
        medic.scr_save_bots();
        EXPECT_EQ(medic.dir, side);
    }
}

TEST_F(Bots, RideAPadForFreeToAPlayerWhoIsDownOnALedge) {
    std::string ledge = "place obj_jumper 968 448 power=12\n";
    // Nine blocks, from x 1024 to 1280, make a ledge 96 pixels above the pad.
    for (int x = 1024; x < 1300; x += 32) ledge += fmt::format("place obj_solid {} 352\n", x);
    start_arena({.bots = 1, .more = ledge + marker});
    const double money = global().money();
    player1().move_to({1200, 320});
    player1().hp = 0;
    EXPECT_TRUE(step_until([] { return player1().standing(); }, 600));
    EXPECT_EQ(global().money(), money);
}

}  // namespace
}  // namespace vyx
