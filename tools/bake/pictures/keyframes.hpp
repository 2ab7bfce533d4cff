#pragma once

#include <string>
#include <string_view>

#include "bake/common/source_error.hpp"

namespace vyx::bake {

/// A moment of an animation, in the frames that its keys count in.
struct Clock {
    double time = 0;
    int length = 1;
    bool loop = false;

    /// The moment that a sprite's frame shows, when the animation is stretched over all its frames.
    static Clock at(int frame, int frames, int length, bool loop);

    Clock delayed(double frames) const;
    int frame() const;
};

enum class Ease { smooth, linear, step };

/// The value at that moment of "5", "0:5,3:9" or "5,9,5". Names switch; numbers follow the curve.
std::string sample(std::string_view keyframes, const Clock& clock, Ease ease, const Place& place);

}  // namespace vyx::bake
