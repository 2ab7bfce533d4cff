/*
 * Draws numbers from a 64-bit state that advances one step a draw, so equal seeds give equal
 * sequences.
 */
#include "engine/math/random.hpp"

#include "engine/runtime.hpp"

namespace vyx {

// SplitMix64.
double Random::unit() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

int Random::whole(int low, int high) {
    // For 1 to 6, six times the draw is cut to 0 through 5, then moved up by 1.
    return low + static_cast<int>(unit() * (high - low + 1.0));
}

double random_real(double limit) {
    return runtime().random.unit() * limit;
}
double random_between(double low, double high) {
    return low + random_real(high - low);
}
int random_int(int low, int high) {
    return runtime().random.whole(low, high);
}

double random_spread(double plus, double minus) {
    // Drawn in a statement of its own, since the operands of a minus may be evaluated in either
    // order.
    const double first = random_real(plus);
    return first - random_real(minus);
}

}  // namespace vyx
