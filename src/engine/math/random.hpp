#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace vyx {

/// A small generator whose sequence is the same with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to but not including 1.
    double unit();
    /// From `low` to `high`, both included.
    int whole(int low, int high);

private:
    std::uint64_t state_;
};

// These draw from the running game's one generator.

/// From 0 up to but not including `limit`, which may be negative.
double random_real(double limit);
double random_between(double low, double high);
/// `random_real(plus) - random_real(minus)`, drawn in that order.
double random_spread(double plus, double minus);
/// From `low` to `high`, both included.
int random_int(int low, int high);
/// True once in `n` times.
inline bool one_in(int n) {
    return random_int(1, n) == 1;
}

/// One element of a range that is not empty.
template <class Range>
auto one_of(const Range& choices) {
    return std::data(choices)[random_int(0, static_cast<int>(std::size(choices)) - 1)];
}

template <class T>
T one_of(std::initializer_list<T> choices) {
    return one_of<std::initializer_list<T>>(choices);
}

}  // namespace vyx
