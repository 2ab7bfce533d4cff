/*
 * Steers the player with simulated keys, mouse, pad and fingers and checks what becomes of it in
 * the arena. The first group runs the same scenes on three platforms at two frame rates; push()
 * and fire_up_and_left() turn one intent into the input of the platform at hand. The later cases
 * pin details of a single device, such as the edges of sticks and buttons. The device is chosen
 * before play(), and raw input such as touch() needs a step() behind it.
 */
#include "game/player/layout_editor.hpp"
#include "game/player/touch_buttons.hpp"
#include "game/player/touch_controls.hpp"
#include "game/player/use_prompt.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/meat.hpp"
#include "game/world/jump_pad.hpp"
#include "player_test.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

constexpr Vec2 move_stick{60, 270};
constexpr Vec2 aim_stick{420, 270};

// The tuple carries the platform and the frame rate. Waits that are meant in seconds are written
// as multiples of fps.
class EveryControl : public PlayerTest, public testing::WithParamInterface<std::tuple<Platform, int>> {
protected:
    const Platform platform = std::get<0>(GetParam());
    const int fps = std::get<1>(GetParam());

    void SetUp() override {
        if (platform == Platform::touch) use_phone();
        if (platform == Platform::gamepad) use_gamepad();
        play();
        // The speed belongs to the room, so it is set after play() and again by the scene that
        // starts another map.
        room().speed = fps;
    }

    // Sets the whole state each time, so push(Side::none, false) lets go. On the desktop only D is
    // worked sideways, so callers pass right or none.
    void push(Side side, bool up) {
        if (platform == Platform::desktop) {
            set_key(key_for('D'), side == Side::right);
            set_key(key_for('W'), up);
        } else if (platform == Platform::gamepad) {
            set_pad(0, PadAxis::left_x, sign(side));
            set_pad(0, PadAxis::left_y, up ? -1 : 0);
        } else {
            // 20 sideways and 40 up lie past the thresholds that MoveStickReadsItsDirections pins;
            // for none the finger rests on the centre.
            touch(0, move_stick + Vec2{20.0 * sign(side), up ? -40.0 : 0});
        }
    }

    // All three ways aim at 135 degrees. The mouse target is measured from the gun's present
    // position, so a walking player needs a new call before each step.
    void fire_up_and_left() {
        if (platform == Platform::desktop) {
            move_mouse(gun().position() + Vec2{-100, -100});
            set_button(MouseButton::left, true);
        } else if (platform == Platform::gamepad) {
            set_pad(0, PadAxis::right_x, -0.7);
            set_pad(0, PadAxis::right_y, -0.7);
            set_pad(0, PadButton::right_trigger, true);
        } else {
            touch(1, aim_stick + Vec2{-40, -40});
        }
    }
};

TEST_P(EveryControl, WalksAsFastAtEitherRate) {
    push(Side::right, false);
    step(2);
    const double from = player().x;
    step(fps);
    // 4 pixels a step at 30 and 2 at 60 both make 120 in a second.
    EXPECT_NEAR(player().x - from, 120, 0.01);
    EXPECT_EQ(player().sprite_index, spr_player_walk);
}

TEST_P(EveryControl, JumpsTwoBlocksHighAndLands) {
    push(Side::none, true);
    step(3);
    push(Side::none, false);
    double top = player().y;
    for (int frame = 0; frame < 2 * fps; ++frame) {
        step();
        top = std::min(top, player().y);
    }
    EXPECT_NEAR(Arena::player_start.y - top, fps == 30 ? 68 : 66, 0.5);
    EXPECT_NEAR(player().y, Arena::player_start.y, 0.5);
}

TEST_P(EveryControl, AimsAndFiresWhileBackingAway) {
    push(Side::right, false);
    for (int frame = 0; frame < 6; ++frame) {
        fire_up_and_left();
        step();
    }
    EXPECT_NEAR(gun().image_angle, 135, 2);
    EXPECT_EQ(player().image_xscale, -1);
    EXPECT_EQ(gun().image_yscale, -1);
    EXPECT_LT(gun().bul[Weapon::pistol], 7);
    // Firing slows the walk from 4 to 3.5 pixels, given for 30 steps a second; at 60 that is 1.75
    // a step.
    EXPECT_DOUBLE_EQ(player().moving_speed, (gun().shooty ? 3.5 : 4) * 30 / fps);
    // Negative because the player walks right while facing left, so the legs run backwards.
    EXPECT_LT(player().image_speed, 0);
}

TEST_P(EveryControl, IsBittenToDeathAndThenNeitherWalksNorAims) {
    create<obj_zombie>(player().position());
    ASSERT_TRUE(step_until([] { return player().died; }));
    const double x = player().x;
    const double angle = gun().image_angle;
    push(Side::right, false);
    fire_up_and_left();
    step(fps + 1);
    EXPECT_EQ(player().x, x);
    if (platform != Platform::touch) {
        EXPECT_EQ(gun().image_angle, angle);
    }
    EXPECT_TRUE(death_screen_up());
    EXPECT_FALSE(drawn(spr_player_dead).empty());
    EXPECT_TRUE(drawn(spr_aim_stick).empty());
}

TEST_P(EveryControl, FightsGoesDownIsRevivedAndDiesInTheCity) {
    start(map_city, GameMode::carnage, 1);
    room().speed = fps;
    // An open dialog would hold the player in place, as HangsInTheAirUnderADialog shows.
    if (global().ask_question) close_dialog();
    step(2 * fps);

    const Vec2 from = player().position();
    for (int frame = 0; frame < fps / 3; ++frame) {
        push(Side::right, true);
        fire_up_and_left();
        step();
    }
    EXPECT_GT(player().x, from.x + 25);
    EXPECT_LT(player().y, from.y - 40);
    EXPECT_LT(gun().bul[Weapon::pistol], 7);
    push(Side::none, false);
    step(fps);

    // Zero hit points mean down, not dead, while an ally stands who can help. Once the allies are
    // at zero too, the death screen has to come within two seconds.
    player().hp = 0;
    step(2);
    EXPECT_FALSE(drawn(spr_player_dead).empty());
    ASSERT_TRUE(step_until([] { return player().standing(); }, 20 * fps));

    for (Ally& ally : each<Ally>()) ally.hp = 0;
    EXPECT_TRUE(step_until(death_screen_up, 2 * fps));
}

INSTANTIATE_TEST_SUITE_P(Player, EveryControl,
                         testing::Combine(testing::Values(Platform::desktop, Platform::gamepad,
                                                          Platform::touch),
                                          testing::Values(30, 60)));

TEST_F(PlayerTest, StopsAtWallsPlayerBlocksAndTheLeftStrip) {
    play({.more = "place obj_solid 704 448\nplace obj_player_block 480 448"});
    hold('D', 60);
    EXPECT_THAT(704 - player().box().right, testing::AllOf(testing::Ge(3), testing::Lt(8)));
    hold('A', 90);
    // The block placed at 480 is 32 wide, so its right side is at 512. The player stops less than
    // one step of 4 pixels away.
    EXPECT_THAT(player().box().left - 512, testing::AllOf(testing::Ge(0), testing::Lt(4)));
    player().x = 300;
    hold('A', 60);
    EXPECT_EQ(player().x, edge_strip);
}

TEST_F(PlayerTest, OnlyARunningJumpPadThrowsThePlayerUp) {
    play();
    auto& pad = create<obj_jumper>(player().position());
    step(5);
    EXPECT_EQ(player().y, Arena::player_start.y);
    // The pad lies under the player from the start but does nothing until now. 160 pixels is far
    // more than the 68 of a jump.
    pad.switch_on_for_peer();
    EXPECT_TRUE(step_until([] { return player().y < Arena::player_start.y - 160; }, 40));
}

TEST_F(PlayerTest, HangsInTheAirUnderADialog) {
    play();
    // Five steps of W lift the player off the ground, so an unchanged position afterwards rules
    // out falling as well as walking.
    hold('W', 5);
    scr_show_message("Wait");
    const Vec2 place = player().position();
    hold('D', 10);
    EXPECT_EQ(player().position(), place);
}

TEST_F(PlayerTest, MovesWithAPadThatCameBackInAnotherSlot) {
    use_gamepad(0);
    play();
    connect_pad(0, false);
    connect_pad(1);
    global().controller = 1;
    set_pad(1, PadButton::right, true);
    step(5);
    EXPECT_GT(player().x, Arena::player_start.x);
}

TEST_F(PlayerTest, MouseAimsAlthoughTheSticksFloat) {
    play();
    global().control_scheme = ControlScheme::floating;
    move_mouse(gun().position() + Vec2{-50, 0});
    step(3);
    EXPECT_NEAR(gun().image_angle, 180, 1);

    player().hp = 0;
    step(2);
    // The mouse is now on the right, so 180 can only be the angle kept from before the fall.
    move_mouse(gun().position() + Vec2{50, 0});
    step(3);
    EXPECT_NEAR(gun().image_angle, 180, 1);
}

TEST_F(PlayerTest, CameraEasesAndShakeRingsOut) {
    play();
    // The view starts 100 pixels from its centred place; a step covers a tenth of the gap, hence
    // 10.
    view().x = player().x - view().width / 2 - 100;
    const double from = view().x;
    step();
    EXPECT_EQ(view().x, from + 10);
    shake_view(20);
    step();
    EXPECT_EQ(player().shake, -4.5);
    global().shake_enabled = false;
    step();
    EXPECT_EQ(player().shake, 0);
}

TEST_F(PlayerTest, WheelStepsThroughTheSlots) {
    play();
    gun().slot2 = Weapon::uzi;
    // Notches of -1 lead from first to second to melee and stay there, and notches of 1 lead back;
    // the row does not wrap round.
    for (const auto& [notches, slot] : {std::pair{-1, Slot::second},
                                        {-1, Slot::melee},
                                        {-1, Slot::melee},
                                        {1, Slot::second},
                                        {1, Slot::first},
                                        {1, Slot::first}}) {
        turn_wheel(notches);
        step(90);
        EXPECT_EQ(gun().usedslot, slot);
    }
}

TEST_F(PlayerTest, CheatWordsFireOnceAndSWipesThem) {
    play();
    const double money = global().money();
    type("zenrex");
    step(3);
    EXPECT_EQ(global().money(), money + 10000);
    type("zen");
    tap(key_for('S'));
    EXPECT_EQ(typed_text(), "");
    type("openhatchx");
    EXPECT_TRUE(in_debug_mode());
    EXPECT_EQ(global().money(), 9999);
}

TEST_F(PlayerTest, MoveStickReadsItsDirections) {
    use_phone();
    play();
    // Sideways counts from somewhere between 2 and 4 pixels, up from between 29 and 31. The order
    // matters at the end: at 170 the finger still steers, at 190 the stick loses it, and back at
    // 100 it stays lost.
    const std::pair<Vec2, Push> cases[] = {{{2, 0}, {}},
                                           {{4, 0}, {Side::right}},
                                           {{-4, -29}, {Side::left}},
                                           {{2, -31}, {Side::none, true}},
                                           {{5, -31}, {Side::right, true}},
                                           {{170, 0}, {Side::right}},
                                           {{190, 0}, {}},
                                           {{100, 0}, {}}};
    for (const auto& [offset, push] : cases) {
        touch(0, move_stick + offset);
        step();
        EXPECT_EQ(find<obj_virtual_move_tatti>()->way, push) << offset.x << ", " << offset.y;
    }
}

TEST_F(PlayerTest, AimStickFiresOnlyOnceTheFingerHasLeftItsMiddle) {
    use_phone();
    play();
    // 20 pixels from the middle only turn the player; firing starts farther out.
    touch(0, aim_stick + Vec2{-20, 0});
    step(10);
    EXPECT_EQ(player().image_xscale, -1);
    EXPECT_EQ(gun().bul[Weapon::pistol], 7);
    touch(0, aim_stick + Vec2{-50, 0});
    step();
    // After one trip to 50 the same 20 keeps firing: fewer than 6 of 7 bullets left means at least
    // two shots.
    touch(0, aim_stick + Vec2{-20, 0});
    step(30);
    EXPECT_LT(gun().bul[Weapon::pistol], 6);
}

TEST_F(PlayerTest, FloatingSticksOpenUnderTheFingers) {
    use_phone();
    play();
    global().control_scheme = ControlScheme::floating;
    tap_view({200, 60});
    EXPECT_FALSE(find<obj_virtual_move_tatti>()->visible);

    touch(0, {100, 200});
    touch(1, {400, 220});
    // This step fixes the centres at the first touches; the moves after it count from there, 30 to
    // the right and 50 to the left.
    step();
    touch(0, {130, 200});
    touch(1, {350, 220});
    step(10);
    EXPECT_GT(player().x, Arena::player_start.x);
    EXPECT_NEAR(gun().image_angle, 180, 1);
    lift(0);
    lift(1);
    step();
    EXPECT_FALSE(find<obj_virtual_tatti>()->visible);
    EXPECT_FALSE(find<obj_virtual_move_tatti>()->visible);
}

TEST_F(PlayerTest, GrenadeIsArmedByItsButtonAndThrownByLiftingTheFinger) {
    use_phone();
    play();
    // The button reaches to between 19 and 21 pixels from its centre.
    tap_view(button_place(TouchButton::grenade) + Vec2{0, -21});
    EXPECT_FALSE(gun().throwing());
    tap_view(button_place(TouchButton::grenade) + Vec2{0, -19});
    step(30);
    EXPECT_TRUE(gun().throwing());
    EXPECT_EQ(gun().grenades, 2);
    tap_view(aim_stick + Vec2{20, -10});
    step(30);
    EXPECT_EQ(gun().grenades, 1);
    EXPECT_FALSE(gun().throwing());
}

TEST_F(PlayerTest, TouchButtonsDoTheirJobs) {
    use_phone();
    play();
    gun().meat_peace = 1;
    tap_view(button_place(TouchButton::meat), 1);
    EXPECT_TRUE(exists<obj_meat>());
    tap_view(button_place(TouchButton::melee));
    EXPECT_TRUE(gun().katana_out());
    tap_view(button_place(TouchButton::slot1));
    EXPECT_EQ(gun().usedslot, Slot::first);
    gun().bul[Weapon::pistol] = 3;
    // The slot already in hand is tapped with 3 of 7 bullets left, which means reload instead of
    // change.
    tap_view(button_place(TouchButton::slot1));
    EXPECT_EQ(gun().sprite_index, spr_handgun_reload);
    tap_view({470, 10});
    EXPECT_TRUE(pause_requested());
}

TEST_F(PlayerTest, ChatButtonStaysOnlyOnAPhoneInMultiplayer) {
    use_phone();
    play();
    EXPECT_FALSE(exists<obj_virtual_chat>());
    create<RecordingHost>();
    play();
    tap_view(button_place(TouchButton::chat));
    step(2);
    EXPECT_TRUE(entering_text());
}

/// Counts how often it is used.
class Lever final : public Entity {
public:
    int pulls = 0;

private:
    void on_create() override { mask_index = spr_player_stand; }
    void on_step() override {
        // The offer comes first, and a press is looked at only if the offer is accepted. The word
        // Click in the text is drawn as E- or Touch, depending on the device.
        if (offer_use(*this, "5$#Click to pull") && scr_use(*this)) ++pulls;
    }
};

TEST_F(PlayerTest, OnePressUsesOneThingWithinReach) {
    play();
    // Reach ends between 29 and 30 pixels. Of the two levers inside it the one created first wins,
    // although the later one is nearer.
    const auto& far = create<Lever>(player().x + 30, player().y);
    const auto& near = create<Lever>(player().x + 29, player().y);
    const auto& later = create<Lever>(player().position());
    step(10);
    EXPECT_TRUE(shows("E- to pull"));
    tap(key_for('E'));
    tap(key_for('E'));
    EXPECT_EQ(std::tuple(far.pulls, near.pulls, later.pulls), std::tuple(0, 1, 0));

    step(5);
    player().start_reviving(10);
    tap(key_for('E'));
    EXPECT_EQ(near.pulls, 1);
    destroy_all<Lever>();
    step(15);
    EXPECT_FALSE(shows("to pull"));
}

TEST_F(PlayerTest, PromptAnswersThePadAndLeavesTheDeathScreenClear) {
    use_gamepad();
    play();
    const auto& lever = create<Lever>(player().position());
    step(10);
    tap(0, PadButton::a);
    EXPECT_EQ(lever.pulls, 1);
    step(20);
    EXPECT_EQ(drawn(spr_pad_buttons).size(), 1u);
    player().hp = 0;
    step(50);
    EXPECT_FALSE(shows("to pull"));
}

TEST_F(PlayerTest, PromptIsTappedOnAPhone) {
    use_phone();
    play();
    const auto& lever = create<Lever>(player().position());
    step(10);
    EXPECT_TRUE(shows("Touch to pull"));
    // The bar is centred on 240 and ends between 63 and 65 pixels from there.
    tap_view({240 + 65, 300});
    EXPECT_EQ(lever.pulls, 0);
    tap_view({240 + 63, 300}, 1);
    EXPECT_EQ(lever.pulls, 1);
}

TEST_F(PlayerTest, LayoutIsDraggedSavedAndReset) {
    use_phone();
    go_to(room_button_layout);
    step();
    // The step between touch and move lets the piece be picked up; tap_view() then carries it over
    // and lifts the finger.
    const auto drag = [&](const Entity& piece, Vec2 to) {
        touch(0, piece.position());
        step();
        tap_view(to);
    };
    drag(*find<obj_layout_meat>(), {100, 105});
    drag(*find<obj_layout_message>(), {160, 40});
    EXPECT_EQ(button_place(TouchButton::meat), default_place(TouchButton::meat));

    tap_view(view().centre() + Vec2{-60, 25});
    EXPECT_TRUE(shows("Controls saved!"));
    // Places snap to the nearest multiple of 16: 100 goes to 6 * 16 = 96 and 105 to 7 * 16 = 112.
    EXPECT_EQ(button_place(TouchButton::meat), (Vec2{96, 112}));
    EXPECT_EQ(use_bar_x(0), 160);
    EXPECT_EQ(find<obj_layout_message>()->y, 304);

    close_dialog();
    tap_view(view().centre() + Vec2{60, 25});
    EXPECT_EQ(button_place(TouchButton::grenade), (Vec2{450, 144}));
    EXPECT_EQ(find<obj_layout_meat>()->position(), (Vec2{448, 192}));
    tap_view(view().centre() + Vec2{0, 65});
    EXPECT_TRUE(in_room(room_settings));
}

}  // namespace
}  // namespace vyx
