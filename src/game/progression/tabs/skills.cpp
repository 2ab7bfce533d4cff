/*
 * Shows a window of five skills out of the table, starting at first, and spends the profile's
 * skill points on them. Pointer and pad input both lead to scroll, to spend_point or to an
 * explanation told by the clerk. Points and levels are asked for anew at each check and each drawn
 * row, so a raise shows the next time the tab is drawn. A scroll also starts a fade for the row
 * that has left the window, which on_draw paints just outside it while on_step lets it run out.
 */
#include "game/progression/tabs/skills.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/core/unlocks.hpp"
#include "game/menus/widgets.hpp"
#include "game/progression/tab_drawing.hpp"

namespace vyx {

namespace {

struct SkillInfo {
    Skill skill;
    std::string_view name;
    int most;
    std::string_view description;
};

constexpr std::array<SkillInfo, 8> skills{{
    {Skill::gun_expert, "GUN EXPERT", 15,
     "This skill improves your weapon handling.#Shooting speed +#Reloading speed +"},
    {Skill::melee_fighter, "MELEE FIGHTER", 30, "This skill improves your melee handling.#Melee damage +"},
    {Skill::medic, "MEDIC", 15, "This skill allows you to revive your friends faster."},
    {Skill::money_finder, "MONEY FINDER", 15,
     "This skill improves your incomings. To put it briefly, you#get more money."},
    {Skill::lucky_bastard, "LUCKY BASTARD", 30,
     "This skill improves your chances to get powerups#during the game."},
    {Skill::sponsor, "SPONSOR", 15, "This skill just gives you more money at the start."},
    {Skill::runner, "RUNNER", 18, "This skill improves your running speed.#Running speed +"},
    {Skill::handyman, "HANDYMAN", 15,
     "The higher this skill is, the more complex stuff you can build#in the WORKBENCH"},
}};

constexpr int rows = 5;

// Also takes the rows just outside the window, -1 and rows, which place the scroll arrows and the
// rows that are fading out.
constexpr double row_y(int row) {
    return 118 + row_pitch * row;
}

int skill_points() {
    return scr_ini_read_int("rank", "skillpoints");
}

// Decides both whether a point may be spent and whether a row shows its plus, so the two must go
// on sharing this test.
bool can_raise(const SkillInfo& info) {
    return skill_points() > 0 && skill_level(info.skill) < info.most;
}

void spend_point(const SkillInfo& chosen) {
    // Settled before the loop, because the loop changes the level that can_raise looks at. When
    // nothing can be raised it is 0, and all levels and the points are written back unchanged.
    const int spent = can_raise(chosen) ? 1 : 0;
    if (spent > 0) play_click();
    for (const SkillInfo& info : skills)
        set_skill_level(info.skill, skill_level(info.skill) + (info.skill == chosen.skill ? spent : 0));
    scr_ini_write_real("rank", "skillpoints", skill_points() - spent);
}

std::string explanation(const SkillInfo& info) {
    return fmt::format("{}##{}", info.name, info.description);
}

}  // namespace

// The index goes straight into the table, so it must be from 0 to 7.
std::string_view skill_name(int index) {
    return skills[index].name;
}

void obj_skills_shower::on_step() {
    fade_above = std::max(fade_above - 0.2, 0.0);
    fade_below = std::max(fade_below - 0.2, 0.0);
    Tab::on_step();
}

void obj_skills_shower::slide() {
    Tab::slide();
    // Fades in over about five steps of 0.2, but vanishes at once when the tab is hidden.
    image_alpha = visible ? std::min(image_alpha + 0.2, 1.0) : 0;
}

// Input

Vec2 obj_skills_shower::arrow_place(int way) const {
    return {x + 96, row_y(way < 0 ? -1 : rows)};
}

void obj_skills_shower::read_pointer() {
    if (!mouse_pressed()) return;
    for (const int way : {-1, 1}) {
        if (Box{-20, -10, 20, 10}.moved(arrow_place(way)).contains(mouse())) return scroll(way);
    }
    // Sideways the pointer is measured from the tab's resting place, xstart, while its height
    // stays that of the room, as row_y gives it.
    const Vec2 at = mouse() - Vec2{xstart, 0};
    const double top = row_y(0) - row_reach;
    if (at.y < top || at.y > row_y(rows - 1) + row_reach) return;
    // Whole row pitches below the top edge of the first row give the row, and first turns that
    // into a skill. With first at 2, a click in the third row picks skill 4.
    const SkillInfo& info = skills[first + floor_int((at.y - top) / row_pitch)];
    if (at.x > -32 && at.x < -8) clerk.tell(explanation(info));
    if (at.x > 202 && at.x < 232) spend_point(info);
}

void obj_skills_shower::read_pad() {
    // The cursor moves before the buttons are read, so a button pressed in the same step acts on
    // the row just reached.
    if (const int way = stick.read_list(); way != 0) move_cursor(way);
    if (pad_tapped(PadButton::y)) clerk.tell(explanation(skills[first + cursor]));
    if (pad_tapped(PadButton::a)) spend_point(skills[first + cursor]);
}

void obj_skills_shower::move_cursor(int way) {
    // At either end of the window the list moves and the cursor stays on its edge row.
    if (cursor + way < 0 || cursor + way >= rows) return scroll(way);
    cursor += way;
    play_click();
}

bool obj_skills_shower::can_scroll(int way) const {
    // With eight skills and five rows, first stays between 0 and 3: from 3, another step down
    // would need 3 + 1 + 5 = 9 skills.
    return first + way >= 0 && first + way + rows <= std::ssize(skills);
}

void obj_skills_shower::scroll(int way) {
    if (!can_scroll(way)) return;
    first += way;
    (way > 0 ? fade_above : fade_below) = 0.8;
    play_click();
}

// Drawing

void obj_skills_shower::on_draw() {
    draw_heading(x + 96, "SKILLS");
    if (has_focus()) draw_row_cursor(x - 35, x + 234, row_y(cursor));
    // can_scroll comes first for a reason beyond looks: row -1 reads the skill at first - 1, which
    // exists just when the list can move up. The row below the window depends on its own test in
    // the same way.
    if (can_scroll(-1) && above(fade_above, 0)) draw_row(-1, fade_above);
    if (can_scroll(1) && above(fade_below, 0)) draw_row(rows, fade_below);
    for (int row = 0; row < rows; ++row) draw_row(row, image_alpha);
    for (const int way : {-1, 1}) {
        if (can_scroll(way) && within_reach()) draw_scroll_arrow(arrow_place(way), way);
    }
    if (has_focus()) {
        draw_pad_hint(PadButton::y, {x - 41, row_y(cursor) + 3});
        draw_pad_hint(PadButton::a, {x + 239, row_y(cursor) + 3});
    }
    const PenScope lettering({.alpha = image_alpha, .font = font2, .valign = VAlign::middle});
    draw_shadowed_text(5, room().height - 15, fmt::format("Skill-Points: {}", skill_points()), Colour::white,
                       2);
}

void obj_skills_shower::draw_row(int row, double alpha) const {
    const SkillInfo& info = skills[first + row];
    const double top = row_y(row);
    draw_sprite(spr_skills, row_image::skill_plate, x - 28, top, {.alpha = alpha});
    draw_sprite(spr_skill_icons, first + row, x - 19, top + 3, {.alpha = alpha});
    if (can_raise(info)) draw_sprite(spr_skills, row_image::plus, x - 28, top, {.alpha = alpha});
    const PenScope fading({.alpha = alpha});
    draw_row_texts({x, top}, info.name, x + 145, skill_level(info.skill), info.most);
}

}  // namespace vyx
