/*
 * Looks up the bob for a walk frame, rounded to a whole number, in an eight-frame table; frames
 * outside it give 0.
 */
#include "game/core/walk_bob.hpp"

#include <array>

#include "engine/math/numbers.hpp"

namespace vyx {

int scr_body_y(double frame) {
    constexpr std::array bob{0, 1, 2, 1, 0, 1, 2, 1};
    const int index = round_even(frame);
    return index >= 0 && index < std::ssize(bob) ? bob[index] : 0;
}

}  // namespace vyx
