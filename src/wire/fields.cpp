/*
 * Turns a real number into the whole count of steps that a field stores: `whole_steps` wraps,
 * scales and rounds it, then `fit` clamps the result.
 */
#include "wire/fields.hpp"

#include <algorithm>
#include <cmath>

namespace vyx::wire::detail {
namespace {

/// Keeps a sum such as 0.1 + 0.7 from losing a whole step when its fraction is dropped.
constexpr double tolerance = 0.00001;

double wrap_degrees(double angle) {
    const double wrapped = std::fmod(angle, 360);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

double drop_fraction(double value) {
    return std::trunc(value + std::copysign(tolerance, value));
}

double whole_steps(double value, Fit how, int per, int unit) {
    const auto steps = [&](double real) { return real * per / unit; };
    switch (how) {
        case Fit::nearest: return std::nearbyint(steps(value));
        case Fit::nearest_above_zero: return value > 0 ? std::max(1.0, std::nearbyint(steps(value))) : 0;
        case Fit::toward_zero: return drop_fraction(steps(value));
        // The wrap comes before the rounding, so 359.6 at 2 steps per 3 degrees gives 240, not 0.
        case Fit::heading_nearest: return std::nearbyint(steps(wrap_degrees(value)));
        case Fit::heading_down: return drop_fraction(steps(wrap_degrees(value)));
        // Rounding first can reach 360, which wraps to 0: at 10 degrees a step, 359.6 gives 0 here
        // but 35 under `heading_down`.
        case Fit::whole_heading_down: return drop_fraction(steps(wrap_degrees(std::nearbyint(value))));
    }
    return 0;
}

}  // namespace

int fit(double value, Fit how, int per, int unit, int min, int max) {
    const double steps = whole_steps(value, how, per, unit);
    // Not-a-number would pass through the clamp, and casting it to `int` is undefined.
    return static_cast<int>(std::clamp<double>(std::isnan(steps) ? 0 : steps, min, max));
}

}  // namespace vyx::wire::detail
