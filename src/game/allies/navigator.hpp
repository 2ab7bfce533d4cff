#pragma once

#include <compare>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/path_grid.hpp"
#include "game/core/side.hpp"

namespace vyx {

class Ally;

/// One stretch of a way, from a place to stand to the next.
struct Leg {
    enum class Kind { walk, jump, pad };

    static constexpr double jump_speed = 8;  ///< A player's, which a bot can match.

    Kind kind = Kind::walk;
    Vec2 from;
    Vec2 to;
    double cost = 0;  ///< About how many frames it takes.

    /// The way to walk, at that place and vertical speed.
    Side steering(double x, double v_speed) const;
};

using Itinerary = std::deque<Leg>;

/// The side on which `goal` lies; none once it is nearer than a step.
Side way_to(double x, double goal);

/// Finds a survivor's ways through the room as it stood when the navigator was made, by trying out in its
/// head the walks and jumps from each place to stand.
class Navigator {
public:
    using Goal = std::function<bool(Vec2 place)>;

    explicit Navigator(const Ally& survivor);

    /// The quickest way to a place that meets the goal; empty if `from` does.
    std::optional<Itinerary> find_route(Vec2 from, const Goal& goal, bool may_use_pads);

    /// Does a small share of the trying out that `find_route` would do all at once. True when every place
    /// that can be reached from there is known.
    bool explore(Vec2 from);

    /// Whether routes can start there.
    bool is_mapped(Vec2 place) const { return spot_at(place).has_value(); }

    /// Whether the survivor could stand there.
    bool has_footing(Vec2 place) const;

    /// Whether a bullet would get from one point to the other.
    bool has_clear_shot(Vec2 from, Vec2 to) const;

private:
    /// A place to stand, in cells.
    struct Spot {
        int column = 0;
        int row = 0;

        Vec2 place() const;
        friend auto operator<=>(Spot, Spot) = default;
    };

    struct Link {
        Spot to;
        Leg leg;
    };

    bool fits(const PathGrid& grid, Vec2 place) const;
    bool may_enter(Vec2 place) const;
    std::optional<Spot> spot_at(Vec2 place) const;
    const std::vector<Link>& links_from(Spot spot);
    /// One frame of gravity, in its head. True if that frame ends a fall on the ground.
    bool drop(Vec2& at, double& v_speed) const;
    /// Follows a leg for as long as it may take. The link to where it comes to stand, if it does.
    std::optional<Link> try_out(Leg leg, double launch_speed) const;

    Box body_;  ///< About the survivor's origin.
    double right_bound_;
    PathGrid solids_;
    PathGrid barriers_;  ///< The solids, and what stops only walking and bullets.
    std::map<Spot, std::vector<Link>> links_;
    std::vector<Spot> unexplored_;
};

}  // namespace vyx
