#pragma once

#include <optional>

#include "game/core/centre_latch.hpp"
#include "game/core/pad_navigation.hpp"
#include "game/multiplayer/lobby/page.hpp"

namespace vyx {

/// The pad's highlight on the lobby screen. It is on one item of the page, or else with the menu buttons.
class PadFocus {
public:
    /// Takes the focus from the menu buttons, to the lowest item. False if the page has none.
    bool take(const LobbyPage& page);
    void release() { item.reset(); }

    /// Follows this frame's stick and d-pad.
    void move(LobbyPage& page);
    void press(LobbyPage& page) const;

    /// -1 or 1 for a press of the d-pad, or for the stick's first push since it was at rest.
    int push(const PadLine& line);

    std::optional<LobbyColumn> column() const { return item ? std::optional(item->column) : std::nullopt; }
    /// The glow behind the focused item, and the A button beside it.
    void draw_highlight(const LobbyPage& page) const;
    void draw_hint(const LobbyPage& page) const;

private:
    bool is_on(const LobbyPage& page) const { return item && item->row < page.rows(item->column); }
    void keep_on_page(const LobbyPage& page);
    void move_along(LobbyPage& page, int step);
    void move_across(const LobbyPage& page, int step);
    void give_to_menu();

    std::optional<LobbyItem> item;
    CentreLatch gp_stick{true};  ///< The stick has been back at its centre since the last move.
};

}  // namespace vyx
