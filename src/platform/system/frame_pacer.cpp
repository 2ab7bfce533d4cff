/*
 * Moves a due time on by one period a frame and sleeps until it, so that small delays are caught
 * up and do not add up.
 */
#include "platform/system/frame_pacer.hpp"

#include <algorithm>
#include <cmath>
#include <thread>

namespace vyx {
namespace {

using Seconds = std::chrono::duration<double>;

/// After a longer hold-up (loading, a message box) the lost time is written off rather than raced through.
constexpr std::chrono::milliseconds longest_debt{150};
constexpr int most_unshown_in_a_row = 3;
constexpr double smoothing = 0.1;

}  // namespace

FramePacer::Slot FramePacer::schedule(Clock::time_point now, int frames_per_second) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / std::max(1, frames_per_second)));
    due_ += period;
    if (now - due_ > longest_debt) {
        due_ = now;
    } else {
        // The lower limit keeps unpaced_fps() from dividing by zero.
        busy_seconds_ =
            std::lerp(busy_seconds_, std::max(1e-6, Seconds(now - last_start_).count()), smoothing);
        frame_seconds_ =
            std::lerp(frame_seconds_, Seconds(std::max(now, due_) - last_start_).count(), smoothing);
    }
    last_start_ = std::max(now, due_);

    // At 30 frames a second, a frame 40 ms late is over the period of 33 ms and goes unshown;
    // after three of those the next is shown anyway.
    const bool show = now - due_ < period || unshown_ == most_unshown_in_a_row;
    unshown_ = show ? 0 : unshown_ + 1;
    return {last_start_, show};
}

bool FramePacer::wait(int frames_per_second) {
    const Slot slot = schedule(Clock::now(), frames_per_second);
    std::this_thread::sleep_until(slot.start);
    return slot.show;
}

}  // namespace vyx
