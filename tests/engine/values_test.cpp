/*
 * Checks number and text helpers against tables of inputs and results, then input and sound
 * through the headless game. The tables hold the edges: ties, overflow, NaN, broken UTF-8 and
 * damaged Base64. Input is fed in between steps, and sounds age by the frames stepped and not by
 * real time, so the tests don't have to wait for playback. The last test drives a mixer of its
 * own, with an output that records levels instead of playing them.
 */
#include <cmath>
#include <limits>
#include <tuple>

#include "engine_test.hpp"

namespace vyx {
namespace {

TEST(Numbers, RoundHalfToEvenWithNoTolerance) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The slightest excess over a tie
    // rounds up, and NaN becomes 0.
    for (const auto& [value, rounded] :
         {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.5000001, 3}, {std::nan(""), 0}}) {
        EXPECT_EQ(round_even(value), rounded) << value;
    }
}

TEST(Numbers, FloorAndCeilingSaturate) {
    constexpr int most = std::numeric_limits<int>::max();
    // The lower bound is -most, one above the smallest int, so a result can be negated without
    // overflow.
    for (const auto& [value, floor, ceiling] : {std::tuple{2.5, 2, 3},
                                                {-2.5, -3, -2},
                                                {-3.0, -3, -3},
                                                {1e300, most, most},
                                                {-1e300, -most, -most},
                                                {std::nan(""), 0, 0}}) {
        EXPECT_EQ(floor_int(value), floor) << value;
        EXPECT_EQ(ceil_int(value), ceiling) << value;
    }
}

TEST(Numbers, AnglesTurnCounterclockwiseOnTheScreen) {
    // Since y grows downwards, 90 degrees point to negative y and 270 to positive y.
    EXPECT_EQ(along(90, 2), (Vec2{0, -2}));
    EXPECT_EQ(direction_between({1, 1}, {1, 5}), 270);
    EXPECT_EQ(turned({3, 1}, 90), (Vec2{1, -3}));
    // Adding 360 to so small a number rounds to exactly 360, which has to become 0 as well.
    EXPECT_EQ(wrap_degrees(-1e-20), 0);
    // The short way across zero, not -340.
    EXPECT_EQ(turn_between(350, 10), 20);
}

TEST(Text, NumbersAreWholeOrHaveTwoDecimals) {
    // Negative zero loses its sign, and 3e9 is whole although it doesn't fit a 32-bit int.
    for (const auto& [value, text] :
         {std::pair{100.0, "100"}, {-0.0, "0"}, {100.0 / 3, "33.33"}, {0.5, "0.50"}, {3e9, "3000000000"}}) {
        EXPECT_EQ(to_text(value), text);
    }
    // The whole text has to be a finite number: 1e999 is too large for a double, and "1x" is not
    // read as 1.
    for (const char* junk : {"", "1x", "inf", "1,5", "1e999"}) EXPECT_FALSE(parse_real(junk)) << junk;
    EXPECT_FALSE(parse_int("1.5"));
}

TEST(Text, CharactersAreNeverCutInTwo) {
    std::string text = "a\xc3\xa4\xe2\x82\xac";
    EXPECT_EQ(character_count(text), 3);
    // The last character is three bytes long, and all three have to go.
    drop_last_character(text);
    EXPECT_EQ(text, "a\xc3\xa4");
    // The sequence cut short by "z" counts as one character, as does the stray byte at the end.
    EXPECT_EQ(character_count("\xe2\x82z\x80"), 3);
}

TEST(Text, Base64RoundTripsAndRefusesJunk) {
    // Lengths of 1 to 4 bytes cover each amount of padding.
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff", "Zm9v/w=="}}) {
        EXPECT_EQ(encode_base64(bytes), text);
        EXPECT_EQ(decode_base64(text), bytes);
    }
    for (const char* junk : {"Z", "Zg=Z", "Z*=="}) EXPECT_FALSE(decode_base64(junk)) << junk;
}

using Input = EngineTest;

TEST_F(Input, ATapShorterThanAFrameIsNotLost) {
    game->runtime.input.set_key(Key::space, true);
    game->runtime.input.set_key(Key::space, false);
    // Within the frame the key still counts as held, and its release is put off to the next one.
    EXPECT_TRUE(key_pressed(Key::space) && key_held(Key::any) && !key_released(Key::space));
    step();
    EXPECT_TRUE(!key_pressed(Key::space) && !key_held(Key::space) && key_released(Key::space));
    step();
    EXPECT_FALSE(key_released(Key::any));
}

TEST_F(Input, ClearingForgetsHeldKeysAndTypedText) {
    game->runtime.input.set_key(key_for('A'), true);
    game->runtime.input.type("a");
    step();
    // Joined, the two show that the letter is neither lost nor held twice.
    EXPECT_EQ(typed_text() + newly_typed(), "a");
    clear_input();
    // The key was forgotten, so letting it go later must not count as a release.
    game->runtime.input.set_key(key_for('A'), false);
    EXPECT_FALSE(key_held(Key::any) || key_released(Key::any));
    EXPECT_EQ(typed_text(), "");
}

using Sound = EngineTest;

TEST_F(Sound, PlaysAndFadesByGameTime) {
    play_sound(snd_second, {.pitch = 2});
    const VoiceId loop = play_sound(snd_other, {.loop = true});
    set_sound_gain(snd_other, 0.2, 1);
    // At double pitch one second lasts half a second, which is 15 frames at 30 a second.
    step(14);
    EXPECT_TRUE(sound_playing(snd_second));
    step();
    EXPECT_FALSE(sound_playing(snd_second));
    // Halfway through the fade from 1 to 0.2.
    EXPECT_NEAR(sound_gain(snd_other), 0.6, tolerance);
    go_to_next_room();
    step(100);
    EXPECT_TRUE(voice_playing(loop));
    EXPECT_EQ(sound_gain(snd_other), 0.2);
}

TEST_F(Sound, TheLowestPriorityGivesUpItsChannel) {
    set_channel_count(2);
    const VoiceId music = play_sound(snd_other, {.priority = 70});
    const VoiceId footstep = play_sound(snd_second, {.priority = 11});
    // Both channels are taken, and 10 is below the lowest priority playing, 11. The next sound, at
    // 60, takes that channel.
    EXPECT_EQ(play_sound(snd_second, {.priority = 10}), VoiceId::none);
    EXPECT_NE(play_sound(snd_second, {.priority = 60}), VoiceId::none);
    EXPECT_TRUE(voice_playing(music));
    EXPECT_FALSE(voice_playing(footstep));
}

TEST_F(Sound, DistanceLowersTheGainWhichNeverPassesOne) {
    struct Meter : SoundOutput {
        void start(VoiceId, SoundId, bool, double, VoiceLevel level) override { last = level; }
        void adjust(VoiceId, VoiceLevel level) override { last = level; }
        void stop(VoiceId) override {}
        VoiceLevel last;
    } meter;
    Mixer mixer(catalog, meter, false);
    mixer.set_gain(snd_second, 0.5, 0);
    // The factor is 300 divided by the distance, which counts as 900 at most: 600 gives 0.5 x 0.5,
    // and 9000 gives 0.5 / 3. Closer than 300 the factor exceeds 1, so at 0 the product is held at
    // 1.
    for (const auto& [x, gain] : {std::pair{0.0, 1.0}, {300.0, 0.5}, {-600.0, 0.25}, {9000.0, 0.5 / 3}}) {
        mixer.play(snd_second, {.placement = Placement{{x, 0}, 300, 900, 1}});
        EXPECT_NEAR(meter.last.gain, gain, tolerance) << x;
        EXPECT_EQ(sign(meter.last.pan), sign(x));
    }
}

}  // namespace
}  // namespace vyx
