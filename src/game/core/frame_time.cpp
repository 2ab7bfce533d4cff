/*
 * Turns the frame rate into the factors that keep motion at one pace, and measures waits by the
 * device's uptime instead of by frames.
 */
#include "game/core/frame_time.hpp"

#include <algorithm>

#include "engine/math/numbers.hpp"
#include "engine/scene/room.hpp"
#include "engine/system/device.hpp"

namespace vyx {

namespace {

constexpr double tuned_rate = 30;
constexpr int slowest_rate = 20;

/// A phone that cannot keep up plays on at the rate that it reaches.
double frame_rate() {
    const int wanted = room().frame_rate();
    if (!device().is_ios_or_android()) return wanted;
    const double measured = device().measured_fps();
    // With 60 wanted, a measured 45 is used as it is, while a measured 12 counts as 20, which
    // makes the factor 1.5.
    return measured < wanted ? std::max(round_even(measured), slowest_rate) : wanted;
}

}  // namespace

double scr_delta_time() {
    return round_even(tuned_rate / frame_rate() * 100) / 100.0;
}

double scr_delta_ext(double amount) {
    return tuned_rate / frame_rate() * amount;
}

ClockTime clock_now() {
    return ClockTime(device().uptime());
}

std::optional<ClockTime> Deadline::left() const {
    if (!due_) return std::nullopt;
    return std::max(*due_ - clock_now(), ClockTime::zero());
}

}  // namespace vyx
