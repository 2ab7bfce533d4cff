/*
 * Plays through the heads-up display, the pause menu and the death screen as a player would, with
 * mouse, keys, pad and touch, and checks the texts and sprites that the last frame drew. Buttons
 * are found by where they were drawn, so a frame must have passed with the button on screen before
 * it can be pressed. State that is awkward to reach in play, such as score, money or zombies left,
 * is set directly and followed by a step.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/gfx/vignette.hpp"
#include "game/core/dialog.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/player_gun.hpp"
#include "round_fixture.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

class HudTest : public RoundTest {
protected:
    // The values are frames of spr_yeno, which holds the pictures of all these buttons. press uses
    // them to find the button on the screen.
    enum Button { yes = 2, no = 3, resume = 8, restart = 9, leave = 10 };

    Vec2 place_of(SpriteId sprite, int frame) {
        for (const DrawnSprite& picture : drawn(sprite)) {
            if (picture.frame == frame) return picture.position;
        }
        // A missing button ends the test here. A default position would click somewhere else and
        // make the failure hard to trace.
        throw PlayError("no such button is drawn");
    }
    void press(Button button) {
        click(place_of(spr_yeno, button));
        step(2);
    }
    void start_with_pad() {
        // The pad must be in use before the game starts, as that is what brings up the picture
        // closed below.
        use_gamepad();
        start_arena();
        close_dialog();  // The picture of the controls.
    }
    void die() {
        player().hp = 0;
        ASSERT_TRUE(step_until(death_screen_up));
        step(10);
    }
};

TEST_F(HudTest, TheMoneyCounterHalvesItsGapOnceAFrameAlsoInSplitScreen) {
    start_arena();
    // If each view moved the counter, a second visible view would halve the gap twice a frame and
    // the first text would be 325 instead of 550.
    view(1).visible = true;
    set_money(1000);
    step(20);
    set_money(100);
    // The gap of 900 becomes 450, 225, 112.5 and so on. Fractions are cut off, so 212.5 shows as
    // 212, and the counter comes to rest at 100.
    for (const char* shown : {"550", "325", "212", "156", "128", "114", "107", "103", "101", "100"}) {
        step();
        EXPECT_THAT(texts(), testing::Contains(shown));
    }
}

TEST_F(HudTest, TheScorePanelNamesTheNextMedal) {
    start_arena({.mode = GameMode::challenge});
    global().points = 2000;
    step();
    EXPECT_TRUE(shows("2000 for "));
    EXPECT_EQ(drawn(spr_pokaali).at(0).frame, 2);
    global().points = 8000;
    step();
    // No medal is left above 8000, so the panel falls back to the bare score.
    EXPECT_FALSE(shows(" for "));
    EXPECT_TRUE(shows("Score: 8000"));
}

TEST_F(HudTest, OnlyTheLastUnseenZombiesArePointedAt) {
    start_arena();
    begin_round(3);
    let_banner_pass();
    auto& seen = create<obj_zombie>(Arena::player_start + Vec2{200, 0});
    auto& unseen = create<obj_zombie>(Arena::player_start + Vec2{900, 0});
    step(5);
    // An open question halts play, so the zombies stay where the next lines put them until the
    // frame is drawn.
    global().ask_question = true;
    seen.x = view().right() - 20;
    unseen.x = view().right() + 200;
    // The pointers start at five zombies left. Even then only the one 200 beyond the edge gets
    // one, as the other is still 20 inside the view.
    for (const auto& [left, pointers] : {std::pair{6, 0u}, {5, 1u}}) {
        global().total_zombies = left;
        step();
        EXPECT_EQ(drawn(spr_zombie_arrow).size(), pointers);
    }
}

TEST_F(HudTest, ATankIsEitherDrawnOrPointedAt) {
    start_arena();
    global().level = 9;
    auto& tank = create<obj_tank>(Arena::player_start);
    global().ask_question = true;
    step(90);  // The view comes to rest.
    const Vec2 centre = view().centre();
    const struct {
        Vec2 at;
        // At 20 past the right edge part of the tank still shows, so it needs no arrow. At 44 it
        // is out of sight and gets one.
        std::size_t arrows;
    } cases[] = {{{view().right() + 20, centre.y}, 0},
                 {{view().right() + 44, centre.y}, 1},
                 {{centre.x, view().y - 100}, 1}};
    for (const auto& [at, arrows] : cases) {
        tank.move_to(at);
        step();
        EXPECT_EQ(drawn(spr_arrow).size(), arrows) << at.x << ", " << at.y;
    }
}

TEST_F(HudTest, AVignettesHoleHoldsNothingThatWouldShow) {
    struct Sample : Entity {
        SpriteId sprite{};
        int frame = 0;
        bool hollow = false;
        void on_draw() override {
            // The grey is drawn first and covers the whole view, so the two pictures can differ
            // only by the sprite on top.
            fill_rectangle(view().box(), Colour::grey, 1);
            const Vec2 at = view().origin() + sprite_info(sprite).origin;
            (hollow ? draw_sprite_hollow : draw_sprite)(sprite, frame, at.x, at.y, {});
        }
    };
    start_arena();
    auto& sample = create<Sample>();
    // A very low depth is drawn last, above the rest of the game.
    sample.depth = -99999;
    for (const auto& [sprite, frame] : {std::pair{spr_damage_screen, 0}, {spr_light, 1}}) {
        sample.sprite = sprite;
        sample.frame = frame;
        const auto picture = [&](bool hollow) {
            sample.hollow = hollow;
            step();
            return capture_screen().rgba;
        };
        const auto whole = picture(false);
        // The pictures are compared byte by byte. A difference of up to 3 out of 255 passes, so
        // the hole may leave out only what nobody would see.
        EXPECT_TRUE(
            std::ranges::equal(whole, picture(true), [](int a, int b) { return std::abs(a - b) <= 3; }));
    }
}

TEST_F(HudTest, ThePauseMenuContinuesRestartsAndQuitsByMouse) {
    start_arena();
    // The score tells the two buttons apart: continuing keeps the 5, while restarting begins again
    // at 0.
    global().points = 5;
    EXPECT_EQ(window().cursor, Cursor::hidden);
    tap(Key::escape);
    EXPECT_EQ(window().cursor, Cursor::arrow);
    press(resume);
    EXPECT_TRUE(accepts_play_input());
    EXPECT_EQ(global().points, 5);

    tap(Key::escape);
    press(restart);
    EXPECT_TRUE(accepts_play_input());
    EXPECT_EQ(global().points, 0);

    tap(Key::escape);
    press(leave);
    EXPECT_FALSE(in_room(map_test));
    EXPECT_EQ(window().cursor, Cursor::arrow);
}

TEST_F(HudTest, BackspaceOpensThePauseMenuAndContinues) {
    start_arena();
    global().points = 5;
    tap(Key::backspace);
    step(3);
    EXPECT_TRUE(dialog_open());
    tap(Key::backspace);
    step(3);
    EXPECT_TRUE(accepts_play_input());
    EXPECT_EQ(global().points, 5);
}

TEST_F(HudTest, ThePadPausesAndRestarts) {
    start_with_pad();
    global().points = 5;
    tap(0, PadButton::start);
    step(3);
    ASSERT_TRUE(dialog_open());
    // The menu opens with its first choice selected, and one step down reaches the restart.
    tap(0, PadButton::down);
    tap(0, PadButton::a);
    step(3);
    EXPECT_EQ(global().points, 0);
    EXPECT_FALSE(pause_requested());
}

TEST_F(HudTest, ATouchPausesInTheCornerAndRestartsAfterDeath) {
    options.system = SystemType::android;
    start_arena();
    pass_seconds(2);
    const auto touch = [&](Vec2 at) {
        // A touch is a press and a lift, each held for two frames so that the game sees both.
        for (const bool down : {true, false}) {
            set_finger(0, at, down);
            step(2);
        }
    };
    touch({view().right() - 12, view().y + 12});
    ASSERT_TRUE(dialog_open());
    touch(place_of(spr_yeno, resume));
    EXPECT_TRUE(accepts_play_input());

    die();
    touch(place_of(spr_dead_buttons, 0));
    EXPECT_TRUE(player().standing());
}

TEST_F(HudTest, MultiplayerShowsABarInPlaceOfThePauseMenu) {
    finish_startup();
    // The session has to exist before the arena starts, so that the game begins as a multiplayer
    // one.
    create<RecordingHost>();
    start_arena({.more = "place obj_pickup_uzi 600 434"});
    create<obj_mp_lobby>();
    ASSERT_TRUE(step_until([this] { return shows("for UZI"); }));
    tap(Key::escape);
    step(2);
    EXPECT_FALSE(shows("for UZI"));  // The offer would lie on the bar's middle button.
    // The request is set although no dialog opens: in multiplayer the bar goes by the request
    // alone.
    EXPECT_TRUE(pause_requested());
    EXPECT_FALSE(dialog_open());
    press(resume);
    EXPECT_FALSE(pause_requested());
}

TEST_F(HudTest, MultiplayerCountsDownFromTenAndReturnsToTheLobby) {
    finish_startup();
    create<RecordingHost>();
    start_arena({.frames_per_second = 60});
    auto& lobby = create<obj_mp_lobby>();
    player().hp = 0;
    ASSERT_TRUE(step_until([this] { return shows("Going back to lobby in 10.."); }));
    pass_seconds(10);
    EXPECT_TRUE(shows("Going back to lobby in 0.."));
    EXPECT_FALSE(death_screen_up());
    // From the moment that 0 is shown the change of room may take two seconds at 60 frames, plus
    // two frames.
    EXPECT_TRUE(step_until([] { return in_room(room_mp_lobby); }, 2 * 60 + 2));
    EXPECT_FALSE(lobby.count_end);
}

TEST_F(HudTest, TheLastWordsAreTypedWithTheirHighlightsInStep) {
    start_arena();
    die();
    counter().type_death_text("a|b cd#ef gh", "a|b#ef");
    sounds();
    step(8);
    // One character appears per frame, so eight frames type "a|b cd#e". The highlight has reached
    // the same place in its own second line, and every other character made a sound.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"a|b cd#e", "a|b#e"}));
    EXPECT_EQ(std::ranges::count(sounds(), snd_typewriter), 4);

    global().ask_question = true;
    // Twelve characters make up the text, so these eight frames would finish it if the question
    // didn't hold the typing.
    step(8);
    EXPECT_FALSE(shows("gh"));
    global().ask_question = false;
    step(8);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"a|b cd#ef gh", "a|b#ef"}));
}

TEST_F(HudTest, QuittingAfterDeathAsksFirstAndReturnsToTheEditor) {
    start_arena();
    die();
    click(place_of(spr_dead_buttons, 1));
    step(2);
    EXPECT_TRUE(shows("Are you sure?"));
    tap(Key::escape);  // No pause menu may take the question's answer for its own.
    press(no);
    EXPECT_TRUE(player().died);
    EXPECT_FALSE(dialog_open());

    global().edit_mode = true;
    // From the editor the same button and answer lead back to it, so only edit_mode decides where
    // quitting ends.
    click(place_of(spr_dead_buttons, 1));
    step(2);
    press(yes);
    EXPECT_TRUE(in_room(room_editor));
}

TEST_F(HudTest, EachPushOfTheStickMovesTheDeathSelectionOnce) {
    start_with_pad();
    die();
    // Held for an odd and an even number of frames, so that a selection flipping every frame shows.
    const auto push = [&](int frames) {
        // The stick must return to the middle for a few frames, or the next push would be a
        // continuation of this one.
        set_pad(0, PadAxis::left_x, 1);
        step(frames);
        set_pad(0, PadAxis::left_x, 0);
        step(4);
    };
    // Moves from restarting to quitting, and the button then asks the question.
    push(10);
    tap(0, PadButton::a);
    step(2);
    ASSERT_TRUE(shows("Are you sure?"));
    // Moves from yes to no, which leads back to the death screen with quitting still selected.
    push(9);
    tap(0, PadButton::a);
    step(3);
    ASSERT_TRUE(death_screen_up());
    EXPECT_FALSE(dialog_open());

    // The third push goes the same way as the first and must come round to restarting.
    push(12);
    tap(0, PadButton::a);
    EXPECT_FALSE(death_screen_up());
    EXPECT_TRUE(player().standing());
}

}  // namespace
}  // namespace vyx
