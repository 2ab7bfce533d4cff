#pragma once

#include <algorithm>

#include "engine/math/numbers.hpp"

namespace vyx {

/// Tabbed pages that fade into one another: the page on show fades out, the chosen one takes its place, and
/// it fades in.
template <class Page>
struct PageTurn {
    static constexpr double fade_step = 0.2;  ///< Of the alpha, each frame.

    Page chosen{};
    Page shown{};
    bool turning = false;  ///< The page on show is fading out.
    double alpha = 0;      ///< Of the page on show.

    void turn_to(Page wanted) {
        chosen = wanted;
        turning = true;
    }

    /// One frame of the fade. True on the frame on which the chosen page comes on show.
    bool fade() {
        alpha = std::clamp(alpha + (turning ? -fade_step : fade_step), 0.0, 1.0);
        if (!turning || above(alpha, 0)) return false;
        shown = chosen;
        turning = false;
        return true;
    }
};

}  // namespace vyx
