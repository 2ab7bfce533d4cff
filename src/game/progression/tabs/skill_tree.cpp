/*
 * Turns nine cells into a grid of skills that opens outward from its middle cell. act sets a bit
 * in cells when can_unlock allows it, and the drawing methods read the same bits, so a cell shows
 * a tick once unlocked, a lock while out of reach, and neither when it can be taken next.
 */
#include "game/progression/tabs/skill_tree.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/progression/tab_drawing.hpp"
#include "game/progression/tabs/skills.hpp"

namespace vyx {

obj_skills_shower_new::obj_skills_shower_new()
    : GridTab({.count = side * side, .columns = side, .first_row_y = 130}) {
    visible = true;
    cursor = root;
}

bool obj_skills_shower_new::can_unlock(int cell) const {
    for (int other = 0; other < side * side; ++other) {
        // Row and column distances are added, so a diagonal neighbour counts 2 and the cell itself
        // 0. Corner cell 0 thus opens from cell 1 or cell 3.
        const int steps = std::abs(other % side - cell % side) + std::abs(other / side - cell / side);
        if (steps == 1 && unlocked(other)) return true;
    }
    return false;
}

void obj_skills_shower_new::act(int cell) {
    if (can_unlock(cell)) cells.set(cell);
}

void obj_skills_shower_new::draw_icon(int cell, Vec2 at) const {
    draw_sprite(spr_icon_tile, lit(cell) ? 1 : 0, at.x, at.y);
    if (cell != root) {
        draw_sprite(spr_skill_icons, skill_of(cell), at.x, at.y,
                    scaled(1.5, unlocked(cell) ? Colour::white : Colour::grey));
    }
    if (unlocked(cell)) {
        draw_tick(at);
    } else if (!can_unlock(cell)) {
        draw_lock(at);
    }
}

void obj_skills_shower_new::draw_caption() const {
    draw_heading(x + middle, cursor == root ? "SKILLS" : skill_name(skill_of(cursor)));
}

}  // namespace vyx
