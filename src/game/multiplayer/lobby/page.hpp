#pragma once

#include <optional>

#include "engine/scene/entity.hpp"

namespace vyx {

enum class LobbyPhase { game_list = 1, waiting_room = 2, map_vote = 3 };

/// The lobby screen's two columns: games, players or maps on the left, and the hosting settings on the right.
enum class LobbyColumn { list, settings };

/// One row of a column, counted from 0 at the top of the screen.
struct LobbyItem {
    LobbyColumn column = LobbyColumn::list;
    int row = 0;
};

/// The point from which the lobby screen is laid out: the left end of the first player's plate.
inline constexpr Vec2 lobby_origin{14, 112};

/// What the lobby shows and does in one phase. It lives on while the player is in another room.
class LobbyPage : public Entity {
public:
    const LobbyPhase phase;

    /// The panel that lies behind the rows and the pad's highlight.
    virtual void draw_backing() = 0;
    /// `focused` is the column that holds the pad's focus.
    virtual void draw(std::optional<LobbyColumn> focused) = 0;

    virtual int rows(LobbyColumn column) const = 0;
    virtual Box plate_of(LobbyItem item) const = 0;
    virtual std::optional<LobbyItem> item_at(Vec2 point) const = 0;
    virtual bool can_be_chosen(LobbyItem /*item*/) const { return true; }
    virtual void choose(LobbyItem item) = 0;

    /// Whether the left column holds more than it shows.
    virtual bool scrolls() const { return false; }
    /// Moves it by a row, up (-1) or down (1), if it can.
    virtual void scroll(int /*step*/) {}

    virtual void click(Vec2 point) {
        if (const auto item = item_at(point); item && can_be_chosen(*item)) choose(*item);
    }

protected:
    explicit LobbyPage(LobbyPhase own_phase) : phase(own_phase) {
        persistent = true;
        visible = false;
    }
};

/// A countdown in seconds, stepped once a frame in the lobby's rooms.
struct LobbyCountdown {
    static constexpr int frames_per_count = 30;

    int left = 0;
    int frames = 0;

    void step() {
        if (left == 0 || ++frames < frames_per_count) return;
        frames = 0;
        --left;
    }
};

}  // namespace vyx
