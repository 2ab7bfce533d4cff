/*
 * Submits scores, and fetches and draws the online table of a map. An obj_highscores sends its
 * request when the loading alarm runs out, and asks again after each stretch of `patience` until a
 * reply sets `drawthis`. In the map selection room it starts loading by itself and can be
 * dismissed. After a game scr_highscore_send opens it and sets the delay. The table's name has to
 * be set before the alarm runs out, since the request reads it then.
 */
#include "game/online/highscores.hpp"

#include <cmath>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/globals.hpp"
#include "game/core/text.hpp"
#include "game/menus/widgets.hpp"
#include "game/rounds/level_counter.hpp"
#include "wire/web_paths.hpp"

namespace vyx {

namespace {

constexpr int patience = 300;  ///< Frames.
constexpr double tap_slack = 5;
constexpr double table_top = 32;
constexpr double text_margin = 15;

std::string table_of(int map) {
    // Indexes start at 0 and table names at 1, so map 0 is "hs_map1".
    return fmt::format("hs_map{}", map + 1);
}

void scr_upload_highscores(const std::string& name, double score, const std::string& table) {
    service_get(wire::web_path::highscores_send, {{"name", name}, {"score", to_text(score)}, {"map", table}});
}

obj_highscores& open_table(int map) {
    auto& table = create<obj_highscores>(view().origin());
    // on_create has already run and may have set the loading alarm, but the request goes out
    // frames later and finds this name.
    table.high_level = table_of(map);
    return table;
}

std::string column_of(const HighscoreRows& rows, std::string HighscoreRow::*part) {
    std::string column;
    for (const HighscoreRow& row : rows) column += row.*part + '#';
    // Each row ends in '#', the line break, so the last one is surplus: "A#B#" becomes "A#B".
    column.pop_back();
    return column;
}

/// A strip under every other row, and a medal on either side of the best three places.
void draw_board(const Box& area, int rows) {
    // An area 200 high with 10 rows gives strips of 20, so row 3 runs from 60 to 80 below the top.
    const double pitch = area.height() / rows;
    draw_sprite(spr_highscore_crest, 0, area.centre().x, area.top - 4);
    draw_menu_box(area.grown(3), 0.75);
    for (int row = 0; row < rows; ++row) {
        const Box strip{area.left, area.top + row * pitch, area.right, area.top + (row + 1) * pitch};
        fill_rectangle(strip, Colour::black, row % 2 == 0 ? 0.45 : 0.2);
        // Only as many rows get medals as the sprite has frames.
        if (row >= frame_count(spr_highscore_medals)) continue;
        for (const double side : {-56, 56})
            draw_sprite(spr_highscore_medals, row, strip.centre().x + side, strip.centre().y);
    }
}

}  // namespace

void scr_highscores_encrypt(std::string_view text, HighscoreRows& rows) {
    const std::vector<std::string_view> lines = split(text, '*');
    // "A,500*B,300" fills rows 0 and 1 and leaves the others as they were. Lines beyond the last
    // row are dropped.
    for (std::size_t row = 0; row < std::min(lines.size(), rows.size()); ++row)
        rows[row] = {string_extract(lines[row], ',', 0), string_extract(lines[row], ',', 1)};
}

void show_highscores(int map) {
    open_table(map);
}

void scr_highscore_send() {
    // A game on a map without an index counts towards the first table.
    const int map = current_map().value_or(0);
    // Money counts double: 1000 points and 250 money make 1500.
    if (global().network_on && device().network_connected())
        scr_upload_highscores(global().rank_name, global().points + 2 * global().money(), table_of(map));
    // The delay gives the score a head start, so that the table is more likely to include it.
    // Nothing waits for the reply to the submission.
    open_table(map).load_in(20);
}

void scr_resend(Entity& caller) {
    // The `cheater` flag ends this without a word, while cheat money alone brings up the message.
    // The caller goes in every case.
    if (!global().cheater)
        global().cheat_money == 0 ? scr_highscore_send() : device().show_message("cheater");
    caller.destroy();
}

void obj_highscores::on_create() {
    depth = depths::panel;
    settling.set(5);
    if (in_room(room_select_map)) load_in(5);
}

void obj_highscores::scr_load_highscores() {
    if (global().network_on && device().network_connected())
        highscores_mysql.await(service_get(wire::web_path::highscores_load, {{"map", high_level}}));
}

void obj_highscores::on_http(const HttpReply& reply) {
    // Status 0 leaves `drawthis` unset, so keep_asking tries again. Any other reply ends the
    // waiting, even a failed one.
    if (!highscores_mysql.answered_by(reply) || reply.status == 0) return;
    const std::string table = scr_cloud_encrypt(reply.body);
    if (reply.ok && table != refused) {
        scr_highscores_encrypt(table, rows);
    } else {
        // Empty names with a score of "0", so a refusal still shows a board.
        rows = {};
    }
    drawthis = true;
}

void obj_highscores::on_step() {
    // While a pause is requested the table is hidden and the wait for it does not count.
    visible = !pause_requested();
    if (visible) keep_asking();
    pulse();
    if (in_room(room_select_map) && !settling.running()) read_dismissal();
}

void obj_highscores::keep_asking() {
    // The count also runs offline, where scr_load_highscores sends nothing. Once the connection is
    // back, the next round asks.
    if (drawthis || ++timeout < patience) return;
    timeout = 0;
    load_in(1);
}

void obj_highscores::pulse() {
    tap_alpha += 0.1 * tap_way;
    // The alpha climbs from 0 to 1 in ten steps, turns, and falls again.
    if (at_least(tap_alpha, 1) || at_most(tap_alpha, 0)) tap_way = -tap_way;
}

void obj_highscores::read_dismissal() {
    // A press during the settling time is not noted, so letting go of it closes nothing.
    if (mouse_pressed()) press_start = mouse();
    // A drag of 5 or more along either axis is no tap.
    const bool tapped = mouse_released() && press_start && std::abs(mouse().x - press_start->x) < tap_slack &&
                        std::abs(mouse().y - press_start->y) < tap_slack;
    if (tapped || pad_pressed(player1_pad(), PadButton::b)) destroy();
}

void obj_highscores::on_draw() {
    if (current_view() != 0) return;
    const PenScope lettering({.font = font_menu, .halign = HAlign::centre, .valign = VAlign::middle});
    const Vec2 middle = view().centre();
    if (!global().network_on) {
        scr_text_outline(middle.x, middle.y, "Unable to connect#to the server. . .");
    } else if (!device().network_connected()) {
        scr_text_outline(middle.x, middle.y, "no network connection");
        draw_continue_hint(middle + Vec2{0, 32});
    } else if (!drawthis) {
        scr_text_outline(middle.x, middle.y, "fetching highscores. . .");
    } else {
        draw_table();
        if (in_room(room_select_map) && on_gamepad()) {
            const Vec2 at{middle.x, view().bottom() - 32};
            scr_text_outline(at.x, at.y, "       CONTINUE");
            draw_continue_hint(at, Colour::red);
        }
    }
}

void obj_highscores::draw_table() const {
    constexpr std::string_view places =
        "- - 1 - -#- - 2 - -#- - 3 - -#- - 4 - -#- - 5 - -#"
        "- - 6 - -#- - 7 - -#- - 8 - -#- - 9 - -#- - 10 - -";
    const PenScope lettering({.font = font_menu});
    const double top = view().y + table_top;
    // The height is that of the column of places, so the strips fall behind its lines and those of
    // the names and scores.
    const Box area{view().x + text_margin, top, view().right() - text_margin, top + text_height(places)};
    draw_board({area.left - 6, area.top, area.right + 6, area.bottom}, static_cast<int>(rows.size()));

    scr_text_outline(area.left, top, column_of(rows, &HighscoreRow::name));
    pen().halign = HAlign::centre;
    scr_text_outline(area.centre().x, top, places);
    pen().halign = HAlign::right;
    scr_text_outline(area.right, top, column_of(rows, &HighscoreRow::score));
}

void obj_highscores::draw_continue_hint(Vec2 at, Colour colour) const {
    // Drawn before the alpha changes, so that only the words pulse.
    if (on_gamepad()) draw_pad_hint(PadButton::b, at - Vec2{46, 0});
    // Holds the pen's state, so that the pulsing alpha ends with this method.
    const PenScope pulsing;
    pen().alpha = tap_alpha;
    scr_text_outline(at.x, at.y, on_gamepad() ? "       CONTINUE" : "TAP ANYWHERE TO CONTINUE", Colour::black,
                     colour);
}

}  // namespace vyx
