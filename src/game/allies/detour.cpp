/*
 * Watches whether a bot gets nearer to its goal and, if not, leads it there leg by leg. At
 * intervals guide() has a route planned by a navigator that the bots share, and compares its
 * length with that of the review before. Only when too little was gained does the route take over;
 * follow() then turns its first leg into a direction or a launch for this step.
 */
#include "game/allies/detour.hpp"

#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/player/ally.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/world/door.hpp"
#include "game/world/jump_pad.hpp"

namespace vyx {
namespace {

constexpr double review_interval = 10;
/// From one review to the next, in frames of walking.
constexpr double least_progress = review_interval / 2;
constexpr double near_enough = 16;

/// What the bots have learnt of the room, a little in each step. It holds until a door opens.
struct Survey {
    std::optional<Navigator> navigator;
    Handle<const obj_level_counter> game;
    int doors = 0;
};

Navigator& navigator_for(const Ally& bot) {
    Survey& survey = shared<Survey>();
    // The first call finds no game in the survey and so always builds the navigator, which the
    // return below relies on. A changed number of doors discards all that was learnt.
    if (!survey.game || survey.doors != count_of<obj_door>()) {
        survey.navigator.emplace(bot);
        survey.game = find<obj_level_counter>();
        survey.doors = count_of<obj_door>();
    }
    return *survey.navigator;
}

double length_of(const Itinerary& route) {
    double frames = 0;
    for (const Leg& leg : route) frames += leg.cost;
    return frames;
}

}  // namespace

std::optional<Detour::Move> Detour::guide(const Ally& bot, const Ally& goal, bool pads_are_free) {
    --until_review;
    if (bot.in_air) {
        until_review = 0;  // It may land anywhere.
    } else if (until_review <= 0 && bot.v_speed >= 0 && navigator_for(bot).explore(bot.position())) {
        review(bot, goal, pads_are_free);
    }
    if (route.empty()) return std::nullopt;
    return follow(bot);
}

void Detour::review(const Ally& bot, const Ally& goal, bool pads_are_free) {
    until_review = scaled_frames(review_interval);
    const auto beside_goal = [&goal](Vec2 place) {
        return std::abs(place.x - goal.x) <= near_enough && std::abs(place.y - goal.y) <= near_enough;
    };
    const Itinerary way =
        navigator_for(bot).find_route(bot.position(), beside_goal, pads_are_free).value_or(Itinerary{});
    const double length = length_of(way);
    // With 100 frames remaining at the last review, a new length of 97 exceeds 100 - 5 and counts
    // as lost, while 90 does not. The first review has nothing to compare with and only records
    // the length. Once a route is in force, each review replaces it, and finding no way ends the
    // detour.
    const bool lost = !route.empty() || (remaining && length > *remaining - least_progress);
    if (lost) route = way;
    remaining = way.empty() ? std::nullopt : std::optional(length);
}

Detour::Move Detour::follow(const Ally& bot) {
    const auto walked = [&bot](const Leg& leg) {
        return leg.kind == Leg::Kind::walk && !bot.in_air && way_to(bot.x, leg.to.x) == Side::none;
    };
    while (route.size() > 1 && walked(route.front())) route.pop_front();

    const Leg& leg = route.front();
    if (bot.in_air || leg.kind == Leg::Kind::walk) return {.way = leg.steering(bot.x, bot.v_speed)};
    // A launch only works from the start of its leg, so the bot first lines up with that spot.
    if (const Side way = way_to(bot.x, leg.from.x); way != Side::none) return {.way = way};
    if (leg.kind == Leg::Kind::jump) return {.launch_speed = Leg::jump_speed};

    auto* pad = nearest<obj_jumper>(bot.position());
    if (!pad) return {};
    if (!pad->activated) pad->switch_on_for_bot();
    return {.launch_speed = pad->powerr};
}

}  // namespace vyx
