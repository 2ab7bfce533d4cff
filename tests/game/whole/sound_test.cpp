/*
 * Records a minute of automatic fighting and judges the mix by numbers. The sound ids show that
 * the music, the shots and a voice were played. The samples themselves, cut into seconds, show
 * that the mix is neither silent, flat nor squeezed by the limiter.
 */
#include <cmath>
#include <span>

#include "game/weapons/weapon_table.hpp"
#include "playtest/pilots.hpp"
#include "support/game_test.hpp"

namespace vyx {
namespace {

constexpr std::size_t samples_per_second = 2 * 44100;
/// 1 dB under full scale. The device's limiter keeps every sample under 1, so a mix that is too hot shows as
/// many samples pressed up against it, not as samples over it.
constexpr float near_full_scale = 0.891F;

double loudness(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    // The small addend keeps the logarithm finite: pure silence gives -120 dB.
    return 10 * std::log10(sum / static_cast<double>(samples.size()) + 1e-12);
}

TEST_F(GameTest, AMinuteOfFightingHasMusicShotsAndVoicesAndDoesNotClip) {
    options.record_sound = true;
    start(map_test, GameMode::carnage, 3);
    step(60);
    give(Weapon::ak47);
    skip_to_round(11);
    set_invulnerable(true);
    set_pilot(make_autopilot());
    // Marks where the fight starts, so that the setup frames before it stay out of the
    // measurements.
    const std::size_t before = game().recording().size();
    step(60 * room().speed);

    const std::vector<SoundId> heard = sounds();
    const auto is_voice = [](SoundId sound) {
        return baked_catalog().sounds[static_cast<std::size_t>(sound)].name.starts_with("snd_voice_");
    };
    EXPECT_THAT(heard, testing::IsSupersetOf({global().map_music, weapon_info(Weapon::ak47).shot.sound}));
    EXPECT_TRUE(std::ranges::any_of(heard, is_voice));

    const auto minute = std::span(game().recording()).subspan(before);
    std::vector<double> seconds;
    // A last part shorter than a second is dropped, as its loudness would not compare with the
    // others.
    for (std::size_t at = 0; at + samples_per_second <= minute.size(); at += samples_per_second) {
        seconds.push_back(loudness(minute.subspan(at, samples_per_second)));
    }
    const auto [quietest, loudest] = std::ranges::minmax(seconds);
    const auto [lowest, highest] = std::ranges::minmax(minute);
    const auto pressed =
        std::ranges::count_if(minute, [](float sample) { return std::abs(sample) > near_full_scale; });
    RecordProperty("levels",
                   fmt::format("{:.1f} to {:.1f} dB, peak {:.3f}, {} samples within 1 dB of full scale",
                               quietest, loudest, std::max(-lowest, highest), pressed));
    EXPECT_GT(quietest, -50);
    // 6 dB is about four times the mean square, so a steady drone fails.
    EXPECT_GT(loudest, quietest + 6);
    EXPECT_LT(std::max(-lowest, highest), 1);
    // The limit is 882 samples out of the whole minute.
    EXPECT_LT(pressed, samples_per_second / 100)
        << "the limiter is working for more than 10 ms in the minute";
}

}  // namespace
}  // namespace vyx
