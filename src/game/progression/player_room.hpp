#pragma once

namespace vyx {

/// The tabs of the player room, in the order of its list.
enum class PlayerTab {
    skills,
    weaponry,
    customisation,
    accessories,
    workbench,
    perks,
    clothing,
    trophies,
    overkill,
};
inline constexpr int player_tab_count = 9;

/// Shows that tab and hides the others.
void show_player_tab(PlayerTab tab);
bool player_tab_shown(PlayerTab tab);

/// Whether the pad's focus is on the list of tabs, and not inside one of them.
bool tab_bar_has_focus();

}  // namespace vyx
