#pragma once

#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/lobby/page.hpp"

namespace vyx {

/// The lobby's second page: the four places, on which the players mark themselves ready. Every machine counts
/// down to the vote by itself, from its own copy of the roster.
class WaitingRoom final : public LobbyPage {
public:
    WaitingRoom() : LobbyPage(LobbyPhase::waiting_room) {}

    void draw_backing() override { run_chat_panel(); }
    void draw(std::optional<LobbyColumn> focused) override;
    int rows(LobbyColumn column) const override;
    Box plate_of(LobbyItem item) const override;
    std::optional<LobbyItem> item_at(Vec2 point) const override;
    bool can_be_chosen(LobbyItem item) const override;
    void choose(LobbyItem item) override;

private:
    static constexpr LobbyCountdown full_countdown{.left = 3};

    void on_step() override;
    void draw_player(int slot) const;

    bool im_ready = false;
    LobbyCountdown phase_second = full_countdown;
    double chat_bubble_scale = 0;  ///< How far the speech bubbles are squashed.
};

}  // namespace vyx
