/*
 * Draws a column of figures and parks itself off the left side while hidden, so that it slides in
 * again once shown. Shots and accuracy are worked out at creation; the other figures are read
 * afresh on every draw.
 */
#include "game/progression/rank_panel.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/rank.hpp"
#include "game/menus/career_ticker.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

namespace {

/// One figure. A long one is squeezed into the column.
void draw_figure(Vec2 at, std::string_view text) {
    constexpr double column_width = 96;
    // Taking the larger width keeps the scale at 1 or less: text 192 wide gets 96 / 192 = 0.5, and
    // text 60 wide gets 96 / 96 = 1.
    const TextStyle squeezed{.xscale = column_width / std::max(text_width(text), column_width)};
    pen().colour = Colour::black;
    draw_text(at.x + 1, at.y + 1, text, squeezed);
    pen().colour = Colour::red;
    draw_text(at.x, at.y, text, squeezed);
}

}  // namespace

void obj_rank_shower::on_create() {
    depth = menu_depths::rank_panel;
    move_to({206, y - 5});
    const ShotRecord record = read_shot_record();
    shots = record.shots;
    // Kept in the globals, from which on_draw() reads it back.
    global().accuracy_ = rated_accuracy(record);
}

void obj_rank_shower::on_step() {
    if (!visible) {
        x = -150;
    } else if (x < xstart) {
        // The last step may carry it less than 8 past xstart, where it then rests.
        x += 8;
    }
}

void obj_rank_shower::on_draw() {
    const Globals& g = global();
    // The captions of `spr_rank_panel` stand over these rows.
    const std::pair<double, std::string> rows[] = {
        {10, g.rank_name},
        {39, std::string(rank_title(g.rank_level()))},
        {66, to_text(g.rank_level())},
        {92, fmt::format("{} / {}", to_text(g.rank_xp() - 1.0), xp_for_next_rank())},
        {117, to_text(g.accuracy_)},
        {150, fmt::format("{}:{}:{}", g.time.hour, g.time.minute, g.time.second)},
        {192, to_text(g.kills)},
        {221, to_text(shots)},
        {247, to_text(g.kills * gallons_per_kill) + " gallons."},
        {272, to_text(g.vyx_points())},
    };
    draw_sprite(spr_rank_panel, 0, x, y);
    const PenScope lettering({.font = font2});
    for (const auto& [offset, text] : rows) draw_figure({x, y + offset}, text);
}

}  // namespace vyx
