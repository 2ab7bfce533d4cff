// Where the game browser's parts lie, and how they are drawn.

#include <algorithm>
#include <cmath>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/menus/widgets.hpp"
#include "game/multiplayer/lobby/game_browser.hpp"
#include "game/multiplayer/lobby/plates.hpp"

namespace vyx {

namespace {

// Drawing and `plate_of` both place a game's row by this point, so the pad's highlight moves with
// the plates.
Vec2 game_row(int row) {
    return lobby_origin + Vec2{7, 42.0 + 30 * row};
}

Vec2 setting_row(int row) {
    return {room().width - (device().is_ios_or_android() ? 233 : 245), lobby_origin.y + 6 + 32 * row};
}

/// `step` is -1 for the arrow that scrolls up, and 1 for the other.
Box scroll_arrow(int step) {
    const Vec2 centre{lobby_origin.x + 96, step < 0 ? lobby_origin.y + 14 : room().height - 46};
    return Box{-20, -10, 20, 10}.moved(centre);
}

/// A name from the network, as one line no wider than that.
std::string fitted(std::string_view name, double width) {
    // A "#" breaks the line in drawn text, as "\n" does, so both are taken out before measuring.
    // Shortening ends at the latest with an empty line, so the width must not be negative.
    std::string line = replace_all(replace_all(name, "#", ""), "\n", "");
    while (text_width(line) > width) drop_last_character(line);
    return line;
}

}  // namespace

int GameBrowser::rows(LobbyColumn column) const {
    if (column == LobbyColumn::settings) return static_cast<int>(Setting::count);
    // Counts what is left from the spot on, four at most: five games at spot 3 give two rows. A
    // list that has just shrunk below the spot gives 0, which keeps `draw_games` inside the list
    // until the next step moves the spot.
    return std::clamp<int>(std::ssize(games) - serverlist_spot, 0, games_shown);
}

Box GameBrowser::plate_of(LobbyItem item) const {
    return item.column == LobbyColumn::list ? plate_box(spr_lobby_game_plate, game_row(item.row))
                                            : plate_box(spr_lobby_setting_plate, setting_row(item.row));
}

std::optional<LobbyItem> GameBrowser::item_at(Vec2 point) const {
    // The list answers left of the middle and the settings from 46 beyond it; the strip between
    // them belongs to neither.
    const double middle = room().width / 2;
    for (int row = 0; point.x < middle && row < rows(LobbyColumn::list); ++row) {
        const double down = point.y - lobby_origin.y - 32 * (row + 1);
        if (down > -6 && down < 24) return LobbyItem{LobbyColumn::list, row};
    }
    for (int row = 0; point.x > middle + 46 && row < rows(LobbyColumn::settings); ++row) {
        if (std::abs(point.y - setting_row(row).y) <= 8) return LobbyItem{LobbyColumn::settings, row};
    }
    return std::nullopt;
}

void GameBrowser::click(Vec2 point) {
    for (const int step : {-1, 1}) {
        // An arrow that cannot scroll is not drawn either, so a click on its place goes on to the
        // page like any other.
        if (!scroll_arrow(step).contains(point) || !can_scroll(step)) continue;
        play_click();
        return scroll(step);
    }
    LobbyPage::click(point);
}

void GameBrowser::draw(std::optional<LobbyColumn> focused) {
    draw_settings();
    // With a gamepad the arrows show only while the list has the focus.
    if (!on_gamepad() || focused == LobbyColumn::list) draw_scroll_arrows();
    draw_games();
    if (games.empty()) draw_search_text();
}

void GameBrowser::draw_backing() {
    const Box panel{8, lobby_origin.y - 19, 240, room().height - 16};
    draw_sprite_stretched(spr_lobby_list_panel, 0, panel);
    draw_sprite(spr_lobby_list_header, 0, panel.left, panel.top);
    scr_text_outline_small(lobby_origin.x + 24, panel.top + 6, "Select server");
}

std::string GameBrowser::label_of(Setting setting) const {
    if (setting == Setting::name) return server_name;
    // One star for each byte, so the length can be seen but not the password.
    if (setting == Setting::password) return "Password: " + std::string(host_password.size(), '*');
    return setting == Setting::lan ? "LAN " : "Active Game Search";
}

void GameBrowser::draw_settings() const {
    for (int row = 0; row < rows(LobbyColumn::settings); ++row) {
        const auto setting = static_cast<Setting>(row);
        const Vec2 at = setting_row(row);
        // The row is also the plate's image number, so the order of `Setting` has to match the
        // images in the sprite.
        draw_sprite(spr_lobby_setting_plate, row, at.x, at.y);
        scr_text_outline_small(at.x + 30, at.y, fitted(label_of(setting), 194));
        if (setting == Setting::lan || setting == Setting::search) {
            const bool ticked = setting == Setting::lan ? lan_enabled : global().ags_enabled;
            draw_sprite(spr_settings_thick, ticked, room().width - 32, at.y);
        }
    }
}

void GameBrowser::draw_games() const {
    for (int row = 0; row < rows(LobbyColumn::list); ++row) {
        const ListedGame& game = games[serverlist_spot + row];
        const Vec2 at = game_row(row);
        draw_sprite(spr_lobby_game_plate, 0, at.x, at.y);
        if (game.locked())
            draw_sprite(spr_menu_buttons, button_image::lock, at.x + 190, at.y - 1,
                        {.xscale = 0.8, .yscale = 0.8});
        // The text starts at 8 and the lock is drawn at 190. A locked game's name therefore ends
        // by 180, while others may run to 198.
        scr_text_outline_small(at.x + 8, at.y, fitted(game.name, game.locked() ? 172 : 190));
    }
}

void GameBrowser::draw_scroll_arrows() const {
    for (const int step : {-1, 1}) {
        const Vec2 at = scroll_arrow(step).centre();
        if (can_scroll(step))
            draw_sprite(spr_small_menu_buttons, small_button::scroll, at.x, at.y,
                        {.yscale = 2, .angle = 180.0 - 90 * step});
    }
}

void GameBrowser::draw_search_text() {
    const bool outdated = last_search_string != search_string;
    // A changed text fades out in five draws from full strength, is swapped at 0 and comes back in
    // twenty. If the old text returns before the swap, it simply brightens again. The fade moves
    // with drawing, so it stands still while games are listed.
    search_string_alpha = std::clamp(search_string_alpha + (outdated ? -0.2 : 0.05), 0.0, 1.0);
    if (at_most(search_string_alpha, 0)) last_search_string = search_string;

    const PenScope fading;
    pen().alpha = search_string_alpha;
    scr_text_outline_small(lobby_origin.x + 7, lobby_origin.y + 16, last_search_string);
}

}  // namespace vyx
