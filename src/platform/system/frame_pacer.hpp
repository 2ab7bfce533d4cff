#pragma once

#include <chrono>

namespace vyx {

/// Keeps frames on an even grid of time, whatever the monitor's rate, and sleeps in between.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Slot {
        Clock::time_point start;
        bool show;  ///< False when the game is behind, and catches up by not showing this frame.
    };

    /// When the next frame is to run, given that the last one was done at `now`.
    Slot schedule(Clock::time_point now, int frames_per_second);
    /// Sleeps until then. Gives the slot's `show`.
    bool wait(int frames_per_second);

    /// Frames a second, smoothed: as they were run, and as they could be without the waits.
    double fps() const { return 1 / frame_seconds_; }
    double unpaced_fps() const { return 1 / busy_seconds_; }

private:
    Clock::time_point due_;
    Clock::time_point last_start_;
    int unshown_ = 0;
    double frame_seconds_ = 1.0 / 30;
    double busy_seconds_ = 1.0 / 30;
};

}  // namespace vyx
