/*
 * Turns the room into a graph of places to stand and searches it for the cheapest route. The
 * constructor records the room's obstacles in two grids, and links_from then plays walks, jumps
 * and pad launches through frame by frame, keeping those that come to rest on another spot.
 * explore fills this store a few spots per call, while find_route runs Dijkstra's search over it
 * and works out whatever is not stored yet. Both share links_, so exploring ahead makes a later
 * search cheaper.
 */
#include "game/allies/navigator.hpp"

#include <cmath>
#include <queue>

#include "engine/math/numbers.hpp"
#include "engine/scene/room.hpp"
#include "game/core/falling.hpp"
#include "game/player/ally.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/jump_pad.hpp"

namespace vyx {
namespace {

constexpr double cell = 16;
constexpr double stride = 4;
constexpr double wall_margin = 2;         ///< How much further than a stride it looks for a wall.
constexpr double take_off_bonus = 0.375;  ///< Gravity spares the frame of the take-off.
constexpr int longest_leg = 120;          ///< Frames.
constexpr int places_per_share = 8;

/// Jumps can go wrong and pads cost money: walking is better, unless it takes this many frames longer.
double reluctance(Leg::Kind kind) {
    // Added to the frames a leg takes: a jump of 30 frames counts as 40, so a walk of 35 is
    // preferred to it.
    return kind == Leg::Kind::pad ? 200 : kind == Leg::Kind::jump ? 10 : 0;
}

}  // namespace

Side way_to(double x, double goal) {
    // The dead zone must be wider than half a stride of 4, or a walker would step back and forth
    // over its goal. From 5 away one stride leaves 1, which counts as there.
    return std::abs(goal - x) < 2.5 ? Side::none : side_of(goal - x);
}

Side Leg::steering(double x, double v_speed) const {
    // While a pad still throws the body up faster than 5, it steers for the x it started from and
    // so rises straight. It turns towards the landing place only when the rise has slowed.
    const bool rising_through_hole = kind == Kind::pad && v_speed < -5;
    return way_to(x, rising_through_hole ? from.x : to.x);
}

Vec2 Navigator::Spot::place() const {
    return {column * cell, row * cell};
}

Navigator::Navigator(const Ally& survivor)
    : body_(survivor.box().moved(survivor.position() * -1)),
      right_bound_(room().width - (survivor.starting_side == Side::right ? edge_strip : 0)),
      solids_(room().width, room().height, cell) {
    solids_.block_all<obj_solid_parent>();
    solids_.block_all<obj_door>();
    // Copied before the player blocks are added, so that barriers_ holds both kinds and solids_
    // stays without them.
    barriers_ = solids_;
    barriers_.block_all<obj_player_block>();
}

bool Navigator::fits(const PathGrid& grid, Vec2 place) const {
    // Shrunk by a hair, so that a rounding error along a shared edge does not count as an overlap.
    // Rows start at 0 at the lowest, so nothing above the room blocks the body.
    const Box box = body_.moved(place).grown(-0.01);
    for (int column = floor_int(box.left / cell); column * cell < box.right; ++column) {
        for (int row = std::max(floor_int(box.top / cell), 0); row * cell < box.bottom; ++row) {
            if (grid.blocked({column * cell, row * cell})) return false;
        }
    }
    return true;
}

bool Navigator::may_enter(Vec2 place) const {
    return place.x >= edge_strip && place.x <= right_bound_ && fits(barriers_, place);
}

bool Navigator::has_footing(Vec2 place) const {
    const bool above_the_void = place.y + body_.bottom < room().height - 1;
    // Footing means that the body fits here but not one pixel lower. The ground is looked up in
    // solids_ alone, so a player block bars the way without being something to stand on.
    return above_the_void && may_enter(place) && !fits(solids_, {place.x, place.y + 1});
}

bool Navigator::has_clear_shot(Vec2 from, Vec2 to) const {
    // One sample more than the whole strides keeps the gaps under a stride: 20 apart gives 6, of
    // which 1 to 5 are tested. The two end points are not tested, and points that coincide are
    // always clear.
    const int samples = floor_int(distance_between(from, to) / stride) + 1;
    for (int sample = 1; sample < samples; ++sample) {
        const Vec2 point = from + (to - from) * (static_cast<double>(sample) / samples);
        if (point.y >= 0 && barriers_.blocked(point)) return false;
    }
    return true;
}

std::optional<Navigator::Spot> Navigator::spot_at(Vec2 place) const {
    const int column = round_even(place.x / cell);
    // The nearest column is tried first, then its neighbours, so a body at the edge of a ledge
    // still finds a spot. An x of 35 tries columns 2, 1 and 3.
    for (const int shift : {0, -1, 1}) {
        const Spot spot{column + shift, round_even(place.y / cell)};
        if (has_footing(spot.place())) return spot;
    }
    return std::nullopt;
}

bool Navigator::drop(Vec2& at, double& v_speed) const {
    // Gravity is added even to a body at rest, so one that stands on the ground is stopped again
    // and reports a landing in every frame. try_out relies on this to notice that a walk has
    // ended.
    v_speed = std::min(v_speed + fall_pull, fall_speed_cap);
    if (fits(solids_, {at.x, at.y + v_speed})) {
        at.y += v_speed;
        return false;
    }
    // A body stopped while rising has hit a ceiling: it loses its speed but has not landed, and
    // falls from the next frame on.
    const bool landed = v_speed > 0;
    while (landed && fits(solids_, {at.x, at.y + landing_step})) at.y += landing_step;
    v_speed = 0;
    return landed;
}

std::optional<Navigator::Link> Navigator::try_out(Leg leg, double launch_speed) const {
    Vec2 at = leg.from;
    double v_speed = launch_speed > 0 ? -launch_speed - take_off_bonus : 0;
    for (int frame = 1; frame <= longest_leg; ++frame) {
        const int way = sign(leg.steering(at.x, v_speed));
        const bool walks = way != 0 && may_enter({at.x + way * (stride + wall_margin), at.y});
        if (walks) at.x += way * stride;
        // A jump ends at its first landing. A walk lands in every frame on the ground, so it goes
        // on until it takes no step, at its goal or at a wall. On flat ground a walk from 96 to
        // 112 takes four strides and ends in frame 5, at a cost of 5.
        if (!drop(at, v_speed) || (walks && leg.kind == Leg::Kind::walk)) continue;

        const std::optional<Spot> spot = spot_at(at);
        if (!spot) return std::nullopt;
        leg.cost = frame + reluctance(leg.kind);
        return Link{*spot, leg};
    }
    return std::nullopt;
}

const std::vector<Navigator::Link>& Navigator::links_from(Spot spot) {
    // Each spot is worked out once. Elements of a std::map stay where they are when others are
    // added, so the returned reference, and the pointers to legs that find_route keeps, outlast
    // later calls.
    const auto [entry, is_new] = links_.try_emplace(spot);
    std::vector<Link>& links = entry->second;
    if (!is_new) return links;

    const Vec2 from = spot.place();
    const auto try_both_ways = [&](Leg::Kind kind, double launch_speed, std::initializer_list<double> spans) {
        for (const double span : spans) {
            for (const double x : {from.x - span, from.x + span}) {
                const auto link = try_out({.kind = kind, .from = from, .to = {x, from.y}}, launch_speed);
                // An attempt that comes back to its own spot, such as a walk against a wall, is
                // dropped.
                if (link && link->to != spot) links.push_back(*link);
            }
        }
    };
    try_both_ways(Leg::Kind::walk, 0, {16, 48});
    try_both_ways(Leg::Kind::jump, Leg::jump_speed, {32, 64, 96});
    if (const auto* pad = in_rectangle<obj_jumper>(body_.moved(from)))
        try_both_ways(Leg::Kind::pad, pad->powerr, {32, 64, 96});
    return links;
}

bool Navigator::explore(Vec2 from) {
    // The start is pushed again on each call, and a spot with stored links is popped without
    // counting towards the share. The stack itself lasts from call to call, so the work resumes
    // where it stopped.
    if (const std::optional<Spot> start = spot_at(from)) unexplored_.push_back(*start);
    for (int explored = 0; explored < places_per_share && !unexplored_.empty();) {
        const Spot spot = unexplored_.back();
        unexplored_.pop_back();
        if (links_.contains(spot)) continue;
        for (const Link& link : links_from(spot)) unexplored_.push_back(link.to);
        ++explored;
    }
    return unexplored_.empty();
}

std::optional<Itinerary> Navigator::find_route(Vec2 from, const Goal& goal, bool may_use_pads) {
    struct Arrival {
        double cost = 0;
        Spot previous;
        const Leg* leg = nullptr;  ///< Null at the start.
    };
    using Candidate = std::pair<double, Spot>;

    const std::optional<Spot> start = spot_at(from);
    if (!start) return std::nullopt;
    std::map<Spot, Arrival> arrivals{{*start, {}}};
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;

    const auto route_to = [&arrivals](Spot spot) {
        Itinerary route;
        // Goes back from the goal, putting each leg in front of the last, until it meets the start
        // with its null leg. Legs are copied, so the route does not depend on the store.
        for (Arrival at = arrivals[spot]; at.leg; at = arrivals[at.previous]) route.push_front(*at.leg);
        return route;
    };
    // Keeps the cheaper of two ways to a spot, and queues the spot again if the new one is.
    const auto offer = [&arrivals, &open](Spot to, const Arrival& arrival) {
        const auto [known, is_new] = arrivals.try_emplace(to, arrival);
        if (!is_new && known->second.cost <= arrival.cost) return;
        known->second = arrival;
        open.emplace(arrival.cost, to);
    };

    for (open.emplace(0, *start); !open.empty();) {
        const auto [cost, spot] = open.top();
        open.pop();
        // A spot can be queued several times. If it was queued at 50 and then at 40, the entry of
        // 50 is out of date when it surfaces and is skipped.
        if (cost > arrivals[spot].cost) continue;
        // Tested when a spot leaves the queue, not when it is offered: only then is its cost known
        // to be the lowest.
        if (goal(spot.place())) return route_to(spot);
        for (const Link& link : links_from(spot)) {
            // Pads are left out here and not in links_from, so the same stored links serve
            // searches with and without them.
            if (link.leg.kind != Leg::Kind::pad || may_use_pads)
                offer(link.to, {cost + link.leg.cost, spot, &link.leg});
        }
    }
    return std::nullopt;
}

}  // namespace vyx
