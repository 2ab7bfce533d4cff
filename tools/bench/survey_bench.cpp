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

/// The most that a bot can ask of one frame, with every door open: a share of the survey, or a search for a
/// place out of reach.
void bot_survey() {
    constexpr int searches = 9;
    const TempFolder folder;
    Driver driver;
    driver.options.folder = folder.path();

    double slowest_share = 0;
    double slowest_search = 0;
    int most_shares = 0;
    for (const RoomId map : builtin_maps) {
        driver.start(map);
        driver.step(60);
        destroy_all<obj_door>();
        const obj_player& player = *find<obj_player>();
        Navigator navigator(player);

        Timings exploring;
        int shares = 0;
        for (bool done = false; !done; ++shares)
            exploring.time([&] { done = navigator.explore(player.position()); });
        Timings searching;
        for (int search = 0; search < searches; ++search)
            searching.time([&] {
                navigator.find_route(
                    player.position(), [](Vec2) { return false; }, true);
            });

        most_shares = std::max(most_shares, shares);
        slowest_share = std::max(slowest_share, exploring.percentile(50));
        slowest_search = std::max(slowest_search, searching.percentile(50));
    }
    report("A bot's survey of the hardest map",
           fmt::format("{} steps of {:.2f} ms", most_shares, slowest_share), "under 2 ms a step");
    report("A bot's longest search", fmt::format("{:.2f} ms", slowest_search), "under 2 ms");
}

}  // namespace vyx::bench
