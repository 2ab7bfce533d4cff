#pragma once

#include <chrono>
#include <optional>
#include <ratio>

namespace vyx {

// Everything is tuned for 30 frames a second. An amount per frame is multiplied by the frame-time factor, and
// a count of frames is divided by it.

/// The frame-time factor to two decimals: 1 at 30 frames a second, 0.5 at 60.
double scr_delta_time();

/// `amount` times the unrounded factor.
double scr_delta_ext(double amount);

/// How many frames last as long as `frames` do at 30 a second.
inline double scaled_frames(double frames) {
    return frames / scr_delta_time();
}

/// A span counted in the frames for which everything is tuned.
using TunedFrames = std::chrono::duration<double, std::ratio<1, 30>>;

/// How many frames last as long as the span does: the way from the clock's seconds to frames.
template <class Rep, class Period>
double frames_lasting(std::chrono::duration<Rep, Period> span) {
    return scaled_frames(std::chrono::duration_cast<TunedFrames>(span).count());
}

/// Seconds on the game's clock since it started, however many frames a second it reaches.
using ClockTime = std::chrono::duration<double>;
ClockTime clock_now();

/// A wait on the clock rather than in frames, for what another program or the player waits for: it lasts as
/// long on a machine that falls behind its frame rate as on one that keeps up.
class Deadline {
public:
    template <class Rep, class Period>
    void set(std::chrono::duration<Rep, Period> span) {
        due_ = clock_now() + std::chrono::duration_cast<ClockTime>(span);
    }
    void clear() { due_.reset(); }
    bool running() const { return due_.has_value(); }
    /// Set, and come.
    bool passed() const { return due_ && clock_now() >= *due_; }
    /// Nothing when it is not set; never below zero.
    std::optional<ClockTime> left() const;

private:
    std::optional<ClockTime> due_;
};

}  // namespace vyx
