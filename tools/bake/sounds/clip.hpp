#pragma once

#include <cstddef>
#include <vector>

namespace vyx::bake::sounds {

inline constexpr int sample_rate = 44100;

double gain_of(double db);
double db_of(double gain);
std::size_t frames_in(double seconds);

/// A stretch of sound. Full scale is 1, and samples may pass it.
struct Clip {
    int channels = 1;
    std::vector<float> samples;  ///< Interleaved.

    std::size_t frames() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / sample_rate; }
    double peak() const;

    /// Decibels of the loudest stretch of `window` seconds, weighted for the ear: less bass, more treble.
    double loudness(double window) const;

    void amplify(double gain);

    /// Leaves a silent clip as it is.
    void set_peak(double level);

    /// Mixes in a clip of as many channels, growing to hold it.
    void add(const Clip& other, std::size_t first_frame);

    /// Lets it die away evenly, by 60 dB over its length.
    void decay();

    /// Cuts off at both ends what lies more than `depth_db` under the peak, and fades the new end out.
    void trim_silence(double depth_db = 50);

    /// Keeps the last `length` frames, with their end blended into what led up to their start.
    /// For a steady sound that is longer than `length`.
    void loop_by_blending(std::size_t length);

    /// Keeps the first `length` frames, and lets what follows them ring on over their start.
    void loop_by_folding(std::size_t length);

    /// Turns the clip down smoothly around whatever passes the ceiling. A loop stays seamless.
    void limit(double ceiling);
};

}  // namespace vyx::bake::sounds
