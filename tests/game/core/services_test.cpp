/*
 * Covers helpers that many parts of the game lean on: positional and relayed sound, frame timing
 * and vibration, deadlines, culling, particles, debug text, key bindings and the arm's geometry.
 * The tests watch effects from outside, through the recorded samples, the messages a recording
 * session collected or the traces on the simulated device. Several repeat the same check at
 * different frame rates, because durations have to hold in seconds and not in frames.
 */
#include <cmath>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/core/arm_rig.hpp"
#include "game/core/core_test.hpp"
#include "game/core/culling.hpp"
#include "game/core/debug.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/haptics.hpp"
#include "game/core/key_bindings.hpp"
#include "game/core/particles.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

// A bare entity, for calls that need something with a position and perhaps a sprite.
class Marker final : public Entity {};

class ServicesTest : public CoreTest {
protected:
    /// The loudest sample in each ear of a click that far to the right of the view's middle.
    std::array<float, 2> hear_click_at(double offset) {
        // A second of frames lets an earlier click die away, so that its tail is not measured with
        // this one.
        step(60);
        const std::size_t start = game().recording().size();
        scr_sound_play_3D(create<Marker>(view().centre() + Vec2{offset, 0}), snd_shotgun_reload);
        step(10);
        // Left and right samples alternate in the recording, with the left at even indices. The
        // index in the whole recording decides the ear, so counting must not start afresh at
        // `start`.
        std::array<float, 2> peak{};
        for (std::size_t i = start; i < game().recording().size(); ++i)
            peak[i % 2] = std::max(peak[i % 2], std::abs(game().recording()[i]));
        return peak;
    }
};

TEST_F(ServicesTest, APositionalSoundIsHeardOnItsSideAndNeverTooLoud) {
    // Recording is an option of the device and has to be set before the game starts.
    options.record_sound = true;
    finish_startup();
    const auto right = hear_click_at(250);
    const auto left = hear_click_at(-250);
    EXPECT_GT(right[1], right[0] * 1.2);
    EXPECT_GT(left[0], left[1] * 1.2);
    // Two units off the middle may hardly differ from the middle itself, so a sound does not jump
    // between the ears as it passes the player.
    EXPECT_NEAR(hear_click_at(0)[0], hear_click_at(2)[0], 0.02);
    EXPECT_LT(hear_click_at(850)[1], right[1] * 0.6);
}

TEST_F(ServicesTest, ARepeatedShotIsAnnouncedEveryFourFrames) {
    finish_startup();
    auto& session = create<RecordingJoiner>();
    // The relay is advanced by hand, without running whole frames. Shots in passes 0 to 4 are
    // announced at 0 and at 4, which makes two messages; a different sound afterwards does not
    // wait.
    for (int frame = 0; frame < 5; ++frame, step_sound_relay()) scr_gunsound(snd_shotgun_reload);
    EXPECT_EQ(session.sent<wire::SoundEvent>().size(), 2U);
    scr_gunsound(snd_pistol_shot);
    ASSERT_EQ(session.sent<wire::SoundEvent>().size(), 3U);
    EXPECT_EQ(session.sent<wire::SoundEvent>().back().slot, 2);
}

// A sound from slot 3 is neither played nor passed on while no ghost player has that id. Once one
// exists, the host does both, and the message keeps the sender's slot.
TEST_F(ServicesTest, TheHostPlaysAndPassesOnAPeersSound) {
    finish_startup();
    auto& session = create<RecordingHost>();
    sounds();
    scr_sound_play_multiplayer(snd_shotgun_reload, 3);
    EXPECT_THAT(sounds(), testing::IsEmpty());
    EXPECT_THAT(session.sent<wire::SoundEvent>(), testing::IsEmpty());

    create<obj_ghost_player>().my_id = 3;
    scr_sound_play_multiplayer(snd_shotgun_reload, 3);
    EXPECT_THAT(sounds(), testing::ElementsAre(snd_shotgun_reload));
    EXPECT_EQ(session.sent<wire::SoundEvent>().at(0).slot, 3);
}

TEST_F(ServicesTest, OnlyAPhoneFollowsItsFrameRateAndVibrates) {
    for (const bool phone : {false, true}) {
        options.system = phone ? SystemType::android : SystemType::gnu_linux;
        restart();
        room().speed = 60;
        // On a phone the factor is 30 divided by the measured rate, rounded to two places and kept
        // between 0.5 and 1.5. 30 / 41 gives 0.73, 30 / 12 = 2.5 is cut to 1.5, and 30 / 90 is
        // raised to 0.5. Elsewhere the room's speed counts, and 30 / 60 gives 0.5.
        for (const auto& [measured, factor] : {std::pair{41, 0.73}, {12, 1.5}, {90, 0.5}}) {
            game().device.slowed_to_fps = measured;
            EXPECT_EQ(scr_delta_time(), phone ? factor : 0.5);
        }
        scr_vibration(Haptic::knock);
        global().vibration = false;
        scr_vibration(Haptic::knock);
        // Two knocks were asked for, but vibration was off for the second, so a phone shows one
        // effect.
        EXPECT_EQ(game().device.haptic_effects, phone ? std::vector{24} : std::vector<int>{});
    }
}

TEST_F(ServicesTest, ADeadlineComesAfterItsSecondsWhateverTheFramesASecond) {
    using namespace std::chrono_literals;
    finish_startup();
    room().speed = 60;
    // The room asks for 60 frames while the device reaches fewer. Two seconds must then take about
    // 120, 60 or 40 frames, which a deadline that counts frames at the room's speed would miss.
    for (const double reached : {60.0, 30.0, 20.0}) {
        game().device.slowed_to_fps = reached;
        Deadline deadline;
        // A deadline that was never set is neither running nor passed. `left` tells the two ends
        // apart: zero once the time is up, empty after `clear`.
        EXPECT_FALSE(deadline.running() || deadline.passed());
        deadline.set(2s);
        int frames = 0;
        while (!deadline.passed()) {
            step();
            ++frames;
        }
        EXPECT_NEAR(frames, 2 * reached, 1) << reached << " frames a second";
        EXPECT_EQ(deadline.left(), ClockTime::zero());
        deadline.clear();
        EXPECT_FALSE(deadline.left());
    }
}

// The two checks have margins of their own and neither follows from the other. At x = -19 the
// thing is no longer drawn but not yet out of view, while at y = 720 both are true.
TEST_F(ServicesTest, CullingLeavesAMarginRoundTheView) {
    finish_startup();
    auto& thing = create<Marker>();
    thing.sprite_index = spr_debug_line;  // 16 by 16.
    const struct {
        Vec2 place;
        bool drawn;
        bool out;
    } cases[] = {
        {{-18, 0}, true, false},  {{-19, 0}, false, false}, {{-33, 0}, false, true}, {{656, 0}, true, false},
        {{657, 0}, false, false}, {{0, 392}, true, false},  {{0, 720}, true, true},  {{0, 721}, false, true},
    };
    for (const auto& [place, is_drawn, out] : cases) {
        thing.move_to(place);
        EXPECT_EQ(scr_deactivate_drawing(thing), is_drawn) << place.x << ' ' << place.y;
        EXPECT_EQ(scr_out_of_view(thing), out) << place.x << ' ' << place.y;
    }
    // The thing still stands at {0, 721}, where it was out of view a moment ago. A ghost player
    // near it is enough to bring it back in.
    create<obj_ghost_player>().move_to({400, 900});
    EXPECT_FALSE(scr_out_of_view(thing));
}

TEST_F(ServicesTest, BloodLastsAsLongAtEitherFrameRate) {
    finish_startup();
    for (const int rate : {30, 60}) {
        room().speed = rate;
        // Particle lifetimes are held in frames, so they have to be converted whenever the room's
        // speed changes.
        rescale_particles();
        burst_blood({100, 100}, 0, 10, 50);
        // At 30 frames a second this is 4 frames and then 7 more, at 60 it is 8 and 14. The blood
        // is complete at the first moment and gone at the second at either rate.
        step(4 * rate / 30);
        EXPECT_EQ(find<ParticleSystem>()->particle_count(), 50);
        step(7 * rate / 30);
        EXPECT_EQ(find<ParticleSystem>()->particle_count(), 0);
    }
}

// Three lines from one source are set 16 apart so that they stay readable. They last through frame
// 39 and are gone at frame 40.
TEST_F(ServicesTest, DebugLinesStackAndFadeAway) {
    finish_startup();
    const auto& source = create<Marker>(50, 50);
    for (const char* text : {"a", "b", "c"}) scr_debug_text(source, text);
    step(3);
    std::vector<double> lifts;
    for (const auto& line : each<obj_debug_check_text>()) lifts.push_back(line.y);
    EXPECT_THAT(lifts, testing::UnorderedElementsAre(0, 16, 32));
    step(36);
    EXPECT_EQ(count_of<obj_debug_check_text>(), 3);
    step();
    EXPECT_EQ(count_of<obj_debug_check_text>(), 0);
}

// The file holds names and not key codes. "e" is not a name the game knows, as names are in
// capitals, so after the restart that action has no key rather than a wrong one.
TEST_F(ServicesTest, BindingsAreStoredByName) {
    finish_startup();
    EXPECT_EQ(bound_key(Action::chat), key_for('T'));
    bind_key(Action::up, name_of_key(Key::space).value());
    bind_key(Action::use, "e");
    restart();
    EXPECT_EQ(ini("controls.ini").text("controls", "3"), "SPACE");
    EXPECT_EQ(bound_key(Action::up), Key::space);
    EXPECT_EQ(bound_key(Action::use), Key::none);
    EXPECT_FALSE(name_of_key(Key::f1));
}

TEST(ArmRig, TheElbowsAngleFollowsFromThreeSides) {
    // The angle lies opposite the third side, and the sign of a length does not matter.
    EXPECT_NEAR(scr_triangle_angle(-3, 4, 5), 90, 1e-9);
    // Sides 1, 1 and 9 form no triangle: the law of cosines gives (1 + 1 - 81) / 2 = -39.5, which
    // has no arc cosine. The result is held at a straight arm instead of becoming NaN.
    EXPECT_NEAR(scr_triangle_angle(1, 1, 9), 180, 1e-9);
}

}  // namespace
}  // namespace vyx
