/*
 * Measures and reshapes interleaved samples in memory. Everything works on one flat vector, so
 * each step that cuts or shifts it keeps to whole frames; otherwise the channels would swap
 * places. Levels are plain factors inside, and decibels appear at the edges through the two
 * conversions. Loudness is a sliding mean of weighted power, and limiting is one gain per frame,
 * smoothed in both directions.
 */
#include "bake/sounds/clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

namespace vyx::bake::sounds {
namespace {

/// Splits a signal at one frequency, with one pole.
class Crossover {
public:
    explicit Crossover(double hertz) : rate_(1 - std::exp(-2 * std::numbers::pi * hertz / sample_rate)) {}

    double above(double sample) {
        below_ += rate_ * (sample - below_);
        return sample - below_;
    }

private:
    double rate_;
    double below_ = 0;
};

/// Each frame's power as the ear weighs it.
std::vector<double> weighted_power(const Clip& clip) {
    std::vector<double> power(clip.frames());
    for (int channel = 0; channel < clip.channels; ++channel) {
        // The filters carry state from sample to sample, so each channel starts with fresh ones.
        Crossover bass(100);
        Crossover treble(2000);
        for (std::size_t frame = 0; frame < power.size(); ++frame) {
            double sample = bass.above(clip.samples[frame * clip.channels + channel]);
            sample += 0.6 * treble.above(sample);
            power[frame] += sample * sample / clip.channels;
        }
    }
    return power;
}

/// Lets gains rise from one to the next no faster than from 0 to 1 in `seconds`. Goes round twice, so that
/// the first follows from the last.
template <class Gains>
void slow_rises(Gains&& gains, double seconds) {
    const double step = 1 / (seconds * sample_rate);
    // The first lap can only assume 1 before the first gain; the second starts from the real last
    // one. Falls stay immediate, and gains are only ever lowered.
    double previous = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (double& gain : gains) previous = gain = std::min(gain, previous + step);
    }
}

}  // namespace

double gain_of(double db) {
    return std::pow(10, db / 20);
}

double db_of(double gain) {
    // The floor turns silence into -200 dB instead of minus infinity.
    return 20 * std::log10(std::max(gain, 1e-10));
}

std::size_t frames_in(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sample_rate));
}

double Clip::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

double Clip::loudness(double window) const {
    const std::vector<double> power = weighted_power(*this);
    const std::size_t length = std::max<std::size_t>(frames_in(window), 1);
    double sum = 0;
    double loudest = 0;
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
        // A running sum: the frame that leaves the window is subtracted. A clip shorter than the
        // window is still divided by the full window below, so it measures quieter.
        sum += power[frame] - (frame >= length ? power[frame - length] : 0);
        loudest = std::max(loudest, sum);
    }
    return db_of(std::sqrt(loudest / length));
}

void Clip::amplify(double gain) {
    for (float& sample : samples) sample *= gain;
}

void Clip::set_peak(double level) {
    if (const double now = peak(); now > 0) amplify(level / now);
}

void Clip::add(const Clip& other, std::size_t first_frame) {
    const std::size_t offset = first_frame * channels;
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

void Clip::decay() {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t frame = i / channels;
        samples[i] *= gain_of(-60.0 * frame / frames());
    }
}

void Clip::trim_silence(double depth_db) {
    const double faintest = peak() * gain_of(-depth_db);
    const auto audible = [&](float sample) { return std::abs(sample) > faintest; };
    const auto end = std::find_if(samples.rbegin(), samples.rend(), audible).base();
    // Rounds up to a whole frame: in stereo, an end at 5 becomes 6. A silent clip ends up empty.
    samples.resize((end - samples.begin() + channels - 1) / channels * channels);
    const auto start = std::ranges::find_if(samples, audible);
    // Rounds down to a whole frame: in stereo, a start at 3 becomes 2.
    samples.erase(samples.begin(), start - (start - samples.begin()) % channels);

    const std::size_t fade = std::min(frames_in(0.005) * channels, samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

void Clip::loop_by_blending(std::size_t length) {
    // Counted in samples. The clip must hold at least `length` frames, or this unsigned
    // subtraction wraps.
    const std::size_t start = samples.size() - length * channels;
    const std::size_t blend = std::min({frames_in(0.02) * channels, start, length * channels});
    for (std::size_t i = 0; i < blend; ++i) {
        float& sample = samples[samples.size() - blend + i];
        // The last weight is 1, so the clip ends on the very sample that came before its new
        // start, and the jump back continues the recording.
        sample = std::lerp(sample, samples[start - blend + i], static_cast<float>(i + 1) / blend);
    }
    samples.erase(samples.begin(), samples.begin() + start);
}

void Clip::loop_by_folding(std::size_t length) {
    const std::size_t size = length * channels;
    // The modulo lets a long ring wrap several times: with a size of 3, sample 7 lands on 1.
    // `length` must not be 0.
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void Clip::limit(double ceiling) {
    std::vector<double> gains(frames(), 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double level = std::abs(samples[i]);
        if (level > ceiling) gains[i / channels] = std::min(gains[i / channels], ceiling / level);
    }
    slow_rises(gains, 0.03);
    // Run backwards, a limited rise is a limited fall, so the gain starts down up to 3 ms before a
    // peak and recovers over up to 30 ms.
    slow_rises(std::views::reverse(gains), 0.003);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gains[i / channels];
}

}  // namespace vyx::bake::sounds
