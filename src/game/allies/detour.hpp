#pragma once

#include <optional>

#include "game/allies/navigator.hpp"
#include "game/core/side.hpp"

namespace vyx {

/// Takes over a searching bot's legs when the path grid gets it no nearer. The grid knows nothing of gravity,
/// so its shortest way may lead up a shaft or across a pit; a detour is made of walks and jumps that work.
class Detour {
public:
    /// What to do in this step.
    struct Move {
        Side way = Side::none;
        double launch_speed = 0;  ///< Upward, if it is to take off.
    };

    /// In every step of a search. Empty while the bot gets along by itself, or no way leads to the goal.
    std::optional<Move> guide(const Ally& bot, const Ally& goal, bool pads_are_free);

private:
    void review(const Ally& bot, const Ally& goal, bool pads_are_free);
    Move follow(const Ally& bot);

    Itinerary route;                  ///< Empty unless it has taken over.
    std::optional<double> remaining;  ///< The length of the way at the last review.
    double until_review = 0;          ///< Frames.
};

}  // namespace vyx
