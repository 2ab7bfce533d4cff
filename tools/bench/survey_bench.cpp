#include <fmt/core.h>

#include "bench.hpp"
#include "engine/engine.hpp"
#include "game/allies/navigator.hpp"
#include "game/player/player.hpp"
#include "game/rooms.hpp"
#include "game/world/door.hpp"
#include "playtest/driver.hpp"
#include "support/temp_folder.hpp"

namespace vyx::bench {
namespace {

struct MapSurvey {
    int shares = 0;        ///< The frames over which a bot's survey of the map is spread.
    double share_ms = 0;   ///< The median of those frames' share.
    double search_ms = 0;  ///< The median search for a place that cannot be reached.
};

/// With every door open.
MapSurvey survey(Driver& driver, RoomId map) {
    constexpr int searches = 9;
    driver.start(map);
    driver.step(60);
    destroy_all<obj_door>();
    const obj_player& player = *find<obj_player>();
    Navigator navigator(player);

    MapSurvey result;
    Timings exploring;
    for (bool done = false; !done; ++result.shares)
        exploring.time([&] { done = navigator.explore(player.position()); });
    Timings searching;
    for (int search = 0; search < searches; ++search)
        searching.time([&] {
            navigator.find_route(
                player.position(), [](Vec2) { return false; }, true);
        });
    result.share_ms = exploring.percentile(50);
    result.search_ms = searching.percentile(50);
    return result;
}

}  // namespace

/// The most that a bot can ask of one frame: a share of the survey, or a search for a place out of reach.
void bot_survey() {
    const TempFolder folder;
    Driver driver;
    driver.options.folder = folder.path();

    MapSurvey worst;
    for (const RoomId map : builtin_maps) {
        const MapSurvey found = survey(driver, map);
        worst = {.shares = std::max(worst.shares, found.shares),
                 .share_ms = std::max(worst.share_ms, found.share_ms),
                 .search_ms = std::max(worst.search_ms, found.search_ms)};
    }
    report("A bot's survey of the hardest map",
           fmt::format("{} steps of {:.2f} ms", worst.shares, worst.share_ms), "under 2 ms a step");
    report("A bot's longest search", fmt::format("{:.2f} ms", worst.search_ms), "under 2 ms");
}

}  // namespace vyx::bench
