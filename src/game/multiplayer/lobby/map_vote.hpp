#pragma once

#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/lobby/page.hpp"

namespace vyx {

/// The index of the built-in map that the roster's votes ask for. A tie, and "RANDOM", go by lot.
int winning_map();

/// The lobby's third page: the maps, and the votes for each. The first vote starts a countdown, and when that
/// ends the host starts the game.
class MapVote final : public LobbyPage {
public:
    MapVote() : LobbyPage(LobbyPhase::map_vote) {}

    void draw_backing() override { run_chat_panel(); }
    void draw(std::optional<LobbyColumn> focused) override;
    int rows(LobbyColumn column) const override;
    Box plate_of(LobbyItem item) const override;
    std::optional<LobbyItem> item_at(Vec2 point) const override;
    void choose(LobbyItem item) override;

private:
    void on_step() override;

    LobbyCountdown start_timer{.left = 5};
    bool multiplayer_has_started = false;
};

}  // namespace vyx
