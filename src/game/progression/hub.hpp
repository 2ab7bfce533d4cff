#pragma once

#include <array>

#include "game/menus/widgets.hpp"
#include "game/progression/player_room.hpp"
#include "game/progression/tab.hpp"

namespace vyx {

/// The list of tabs at the right edge of the player room. It makes the tabs, shows one at a time in their
/// window, and hands the pad's focus to it.
class obj_player_room_buttons final : public Entity {
public:
    void show(PlayerTab tab);
    bool shows(PlayerTab tab) const;
    /// It has whenever no tab has.
    bool has_focus() const;

private:
    void on_create() override;
    void on_input() override;
    void on_step() override;
    void on_draw() override;

    void read_pad();
    /// False at the ends of the list.
    bool move_by(int entries_on);
    void show_current();
    void slide();

    bool listed(int offset) const;
    Vec2 neighbour_place(int offset) const;
    void draw_neighbour(int offset) const;
    void draw_current();

    std::array<Handle<Tab>, player_tab_count> tabs;
    int current = 0;
    Vec2 current_place;   ///< Of the current entry; the neighbours follow the hub's own position.
    int list_offset = 0;  ///< How far the neighbours have yet to roll.
    StickLatch stick;
    BloodSplat splat;

    Alarm showing{this, &obj_player_room_buttons::show_current};
};

}  // namespace vyx
