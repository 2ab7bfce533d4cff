/*
 * Checks looping, limiting and loudness on synthetic sine tones, whose expected values can be
 * worked out by hand.
 */
#include "bake/sounds/clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace vyx::bake::sounds {
namespace {

Clip tone(double hertz, double seconds, double level) {
    Clip clip{.samples = std::vector<float>(frames_in(seconds))};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = level * std::sin(2 * std::numbers::pi * hertz * i / sample_rate);
    }
    return clip;
}

/// The largest jump between neighbouring samples when the clip is played round and round.
float largest_step(const Clip& clip) {
    float largest = 0;
    // Starting from the last sample counts the jump from end to start as well. The clip must not
    // be empty.
    float previous = clip.samples.back();
    for (const float sample : clip.samples) {
        largest = std::max(largest, std::abs(sample - previous));
        previous = sample;
    }
    return largest;
}

TEST(Clip, ABlendedLoopHasNoClickEvenWhenItCutsAWaveInHalf) {
    // One second holds 100.5 waves, so the cut falls mid-wave; the spare quarter second is there
    // to blend with.
    Clip clip = tone(100.5, 1.25, 0.5);
    clip.loop_by_blending(frames_in(1));
    EXPECT_EQ(clip.frames(), frames_in(1));
    EXPECT_LT(largest_step(clip), 0.01);
}

TEST(Clip, AFoldedLoopRingsOnOverItsStartInEachChannel) {
    Clip clip{.channels = 2, .samples = {1, 10, 2, 20, 3, 30}};
    // The third frame (3, 30) is added to the first (1, 10), giving (4, 40); samples of the two
    // channels alternate.
    clip.loop_by_folding(2);
    EXPECT_EQ(clip.samples, (std::vector<float>{4, 40, 2, 20}));
}

TEST(Clip, TheLimiterTurnsDownOnlyAroundAPeak) {
    const Clip quiet = tone(100, 1, 0.2);
    Clip clip = quiet;
    clip.add(tone(100, 0.05, 1.5), frames_in(0.5));
    clip.limit(0.5);
    EXPECT_NEAR(clip.peak(), 0.5, 0.001);
    // Both moments are on a crest of the 100 Hz tone, at 40.25 and 70.25 waves, where a change in
    // gain would show most.
    for (const double seconds : {0.4025, 0.7025}) {
        EXPECT_EQ(clip.samples[frames_in(seconds)], quiet.samples[frames_in(seconds)]);
    }
}

TEST(Clip, LoudnessIsThatOfTheLoudestStretchAndDiscountsBass) {
    Clip clip = tone(1000, 3, 0.01);
    // The levels add up to 0.5 for 0.3 seconds, longer than the 0.2 measured, so the quiet
    // remainder must not lower the result.
    clip.add(tone(1000, 0.3, 0.49), frames_in(1));
    EXPECT_NEAR(clip.loudness(0.2), tone(1000, 1, 0.5).loudness(0.2), 0.1);
    EXPECT_LT(tone(40, 1, 0.5).loudness(0.2), clip.loudness(0.2) - 6);
}

}  // namespace
}  // namespace vyx::bake::sounds
