/*
 * Drives the pieces between the game and the machine with time, input and sound that the tests
 * make up themselves. Frame pacing runs on computed time points. Input tests pass SDL events
 * through one translator and look at the InputState that it fills: pads go through SDL's own
 * queue, keys and fingers are handed over directly. Sound is judged by the level of recorded
 * samples, and tests that need files keep them in a TempFolder of their own.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/sounds.hpp"
#include "engine/storage/disk.hpp"
#include "platform/headless/headless_game.hpp"
#include "platform/sdl/display.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sound/speaker.hpp"
#include "platform/system/frame_pacer.hpp"
#include "platform/system/secret_box.hpp"
#include "support/temp_folder.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

// One scale serves both directions and the space left over is split evenly. 1280x720 in 1920x1200
// takes the smaller of 1.5 and 1.67, which gives 1920x1080 with 60 above and below. The box holds
// edges, not a size: 60 + 1080 = 1140.
TEST(Display, TheSurfaceKeepsItsShapeInAnyWindow) {
    EXPECT_EQ(fit_into({1280, 720}, {1920, 1200}), (Box{0, 60, 1920, 1140}));
    EXPECT_EQ(fit_into({480, 320}, {1280, 720}), (Box{100, 0, 1180, 720}));
}

/// Game frames run in ten seconds when showing one takes until the monitor's next refresh.
int frames_in_ten_seconds(int frames_per_second, int monitor_rate) {
    const auto start = FramePacer::Clock::time_point(1h);
    const auto refresh = std::chrono::nanoseconds(1s) / monitor_rate;
    FramePacer pacer;
    int frames = 0;
    for (auto now = start; now < start + 10s; ++frames) {
        const auto slot = pacer.schedule(now, frames_per_second);
        now = slot.start + 1ms;
        // Showing blocks until the next multiple of the refresh time. A 50 Hz monitor shows about
        // 500 frames in ten seconds, so a speed of 60 is reached only if the pacer leaves some 100
        // of its 600 frames unshown.
        if (slot.show) now += refresh - now.time_since_epoch() % refresh;
    }
    return frames;
}

TEST(FramePacer, TheGameKeepsItsSpeedOnAnyMonitor) {
    for (const int speed : {30, 60}) {
        // The last rate refreshes every 10 microseconds, so showing hardly waits and the pacer has
        // to hold the game back by itself.
        for (const int monitor : {50, 60, 75, 144, 100000}) {
            EXPECT_NEAR(frames_in_ten_seconds(speed, monitor), speed * 10, 2) << speed << " on " << monitor;
        }
    }
}

// At 50 frames a second the five lost seconds are 250 frames. The late frame is shown and the
// schedule starts afresh from it, so the next begins a whole 20 ms later.
TEST(FramePacer, ALongHoldUpIsNotRacedThrough) {
    FramePacer pacer;
    const auto resumed = pacer.schedule(FramePacer::Clock::time_point(1h), 50).start + 5s;
    EXPECT_TRUE(pacer.schedule(resumed, 50).show);
    EXPECT_EQ(pacer.schedule(resumed, 50).start, resumed + 20ms);
}

class RealInput : public testing::Test {
protected:
    void pump() {
        input.end_frame();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) translator.handle(event);
    }
    void finger(Uint32 type, SDL_FingerID id, float x) {
        translator.handle({.tfinger = {.type = type, .fingerId = id, .x = x}});
    }

    // Members are initialised in the order of declaration, so the hint is set before the pads'
    // subsystem starts, and the input state exists before the translator is given it.
    const bool hinted = SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlSubsystem pads{SDL_INIT_GAMECONTROLLER};
    InputState input;
    // The first function gives the size that a finger's 0 to 1 is scaled by, the second turns that
    // point into pixels: x = 0.75 becomes 480 and then 960.
    SdlInput translator{input, {[] { return Vec2{640, 360}; }, [](Vec2 point) { return point * 2; }}};
};

TEST_F(RealInput, PadsComeAndGoWhileTheGameRuns) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    pump();
    // SDL finds a joystick by its instance only while it is open, so getting one here shows that
    // the translator opened the pad when it arrived.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    pump();
    const InputState::Pad& seen = input.pads.at(device);
    EXPECT_TRUE(seen.buttons[static_cast<int>(PadButton::start)].pressed);
    EXPECT_TRUE(seen.buttons[static_cast<int>(PadButton::right_trigger)].held);
    EXPECT_EQ(seen.axes[static_cast<int>(PadAxis::right_y)], -1);

    // Start is still down when the pad goes, so the loss itself has to let go of the button.
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_FALSE(seen.connected || seen.buttons[static_cast<int>(PadButton::start)].held);
}

// A Latin sign decides over the place, so the W place gives Z where the layout types Z. A Cyrillic
// sign names no such key, and the place decides instead; the semicolon's place has no letter to
// offer.
TEST_F(RealInput, LetterKeysWorkInEveryLayout) {
    const auto press = [this](SDL_Scancode place, SDL_Keycode sign) {
        translator.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = place, .sym = sign}}});
        return input.last_key;
    };
    EXPECT_EQ(press(SDL_SCANCODE_W, SDLK_z), key_for('Z'));
    EXPECT_EQ(press(SDL_SCANCODE_W, U'ц'), key_for('W'));
    EXPECT_EQ(press(SDL_SCANCODE_SEMICOLON, U'ö'), Key::other);
}

TEST_F(RealInput, AFingerKeepsItsNumberUntilItLifts) {
    finger(SDL_FINGERDOWN, 70, 0.25);
    finger(SDL_FINGERDOWN, 30, 0.5);
    input.end_frame();
    finger(SDL_FINGERUP, 70, 0.25);
    finger(SDL_FINGERMOTION, 30, 0.75);
    EXPECT_TRUE(input.pointers[0].released);
    EXPECT_TRUE(input.pointers[1].held);
    EXPECT_EQ(input.pointer_pixels[1].x, 960);
}

/// The root mean square of the left and the right channel over the next so many frames of the game.
std::array<double, 2> listen(Speaker& speaker, int frames) {
    std::array<double, 2> level{};
    constexpr int samples_per_frame = Speaker::loopback_rate / 30;
    for (int frame = 0; frame < frames; ++frame) {
        speaker.update();
        const auto samples = speaker.record(samples_per_frame);
        for (std::size_t i = 0; i < samples.size(); ++i) level[i % 2] += samples[i] * samples[i];
    }
    for (double& channel : level) channel = std::sqrt(channel / frames / samples_per_frame);
    return level;
}

TEST(Speaker, EffectsPanGentlyAndMusicLoops) {
    const auto speaker = Speaker::open(baked_catalog(), Speaker::Kind::loopback);
    speaker->start(VoiceId{1}, snd_shotgun, false, 1, {.pan = 0.6});
    const auto shot = listen(*speaker, 150);
    EXPECT_GT(shot[1], shot[0] * 1.2);
    EXPECT_GT(shot[0], shot[1] / 10);
    EXPECT_LT(listen(*speaker, 5)[1], 1e-4);

    speaker->start(VoiceId{2}, snd_menu, true, 1, {});
    // Adding one before the cast drops the fraction runs past the end for any length: 10.4 seconds
    // become 11, or 330 frames. Sound after that has to come from looping.
    listen(*speaker, static_cast<int>(baked_catalog().sounds[static_cast<int>(snd_menu)].seconds + 1) * 30);
    EXPECT_GT(listen(*speaker, 60)[0], 0.003);
    speaker->stop(VoiceId{2});
    listen(*speaker, 5);
    EXPECT_LT(listen(*speaker, 5)[0], 1e-4);
}

TEST(SecretBox, OpensOnlyUntouchedAndUnderItsOwnKey) {
    const TempFolder folder;
    const auto sealed = seal_secret(folder / "config/key", "hunter2");
    ASSERT_TRUE(sealed);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder / "config/key").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_EQ(unseal_secret(folder / "config/key", *sealed), "hunter2");
    // The first character is swapped for one that it is not, so the text is altered whatever it
    // began with.
    EXPECT_FALSE(
        unseal_secret(folder / "config/key", (sealed->front() == 'A' ? "B" : "A") + sealed->substr(1)));
    // Sealing writes a key at this path, so the refusal below comes from a different key and not
    // from a missing one.
    ASSERT_TRUE(seal_secret(folder / "other", ""));
    EXPECT_FALSE(unseal_secret(folder / "other", *sealed));
}

TEST(LocalSteam, CarriesAnItemFromOnePlayerToAnotherUnlessSwitchedOff) {
    const TempFolder folder;
    const auto answer = [](Steam& steam, SteamCall call) {
        for (int frame = 0; frame < 100; ++frame) {
            for (const SteamEvent& event : steam.poll()) {
                if (event.call == call) return event;
            }
        }
        return SteamEvent{};
    };
    ASSERT_TRUE(replace_file(folder / "author/levels/a/map.txt", "cells"));
    WorkshopItem item{};
    {
        // The author is gone before the player opens, so the item and the achievement can reach
        // the player only through the shared steam folder.
        LocalSteam author(folder / "steam", folder / "author");
        author.set_achievement("FIRST");
        item = answer(author, author.create_item()).item;
        EXPECT_FALSE(answer(author, author.submit_update(item, {.preview_file = "absent.png"}, "")).ok);
        EXPECT_EQ(author.update_progress(item), WorkshopProgress::failed);
        EXPECT_TRUE(answer(author, author.submit_update(item, {.content_folder = "levels/a/"}, "")).ok);
        EXPECT_FALSE(answer(author, author.submit_update(item, {.content_folder = "absent/"}, "")).ok);
    }
    LocalSteam player(folder / "steam", folder / "player");
    EXPECT_TRUE(player.has_achievement("FIRST"));
    player.subscribe(item);
    EXPECT_THAT(player.subscribed_items(), testing::ElementsAre(item));
    EXPECT_EQ(player.read_item_file(item, "map.txt"), "cells");
    EXPECT_FALSE(player.read_item_file(item, "../item.ini"));

    player.set_enabled(false);
    player.press_screenshot_key();
    EXPECT_FALSE(player.stats_ready() || player.screenshot_requested() ||
                 answer(player, player.create_item()).ok);
}

}  // namespace
}  // namespace vyx
