/*
 * Creates all the tabs at once, shows the chosen one and draws the list that chooses among them.
 * Wheel and clicks arrive through on_input() and the pad through on_step(); both end in move_by(),
 * which changes `current` at once and leaves the switch of tabs to the `showing` alarm. Focus is
 * stored in the tabs alone: the hub has it while none of them does, and slide() follows that. The
 * free functions at the end look the hub up and also answer when there is none.
 */
#include "game/progression/hub.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/progression/rank_panel.hpp"
#include "game/progression/tabs/accessories.hpp"
#include "game/progression/tabs/clothing.hpp"
#include "game/progression/tabs/customisation.hpp"
#include "game/progression/tabs/overkill.hpp"
#include "game/progression/tabs/perks.hpp"
#include "game/progression/tabs/skills.hpp"
#include "game/progression/tabs/trophies.hpp"
#include "game/progression/tabs/weaponry.hpp"
#include "game/progression/tabs/workbench.hpp"

namespace vyx {

namespace {

struct Entry {
    std::string_view label;
    const EntityType& (*type)();
    Vec2 home;  ///< From the anchor.
};

// The order must match PlayerTab, whose values index this table and `tabs`, and each type must
// derive from Tab, because on_create() casts to it.
constexpr std::array<Entry, player_tab_count> entries{{
    {"SKILLS", type_of<obj_skills_shower>, {-16, 0}},
    {"WEAPONRY", type_of<obj_weaponry>, {}},
    {"WEAPON#CUSTOMIZATION", type_of<obj_weapon_customization>, {}},
    {"ACCESSORIES", type_of<obj_accessories>, {}},
    {"WORKBENCH", type_of<obj_workbench>, {}},
    {"PERKS", type_of<obj_perks>, {0, -16}},
    {"CLOTHING", type_of<obj_clothes>, {64, 16}},
    {"TROPHIES", type_of<obj_trophys>, {0, -16}},
    {"OVERKILL", type_of<obj_overkill>, {}},
}};

constexpr std::array neighbours{-2, -1, 1, 2};
constexpr int entry_pitch = 32;
constexpr double neighbour_scale = 0.7;
constexpr double neighbour_length = 116 / 1.5;  ///< Left of the hub's x.
constexpr double rest_from_edge = 48;

Vec2 tab_anchor() {
    return {device().is_ios_or_android() ? 64.0 : 128.0, 144};
}

double halfway(double from, double to) {
    return from + round_even((to - from) / 2);
}

void draw_label(Vec2 at, std::string_view label, double scale) {
    const PenScope lettering({.font = font_menu, .halign = HAlign::centre, .valign = VAlign::middle});
    draw_text(at.x, at.y, label, {.xscale = scale, .yscale = scale, .line_spacing = 15});
}

}  // namespace

void obj_player_room_buttons::on_create() {
    depth = menu_depths::tab_list;
    // Starts past the right edge, so that slide() brings the list in.
    current_place = {room().width + 64, room().height / 2};
    move_to(current_place);
    for (std::size_t i = 0; i < entries.size(); ++i)
        tabs[i] = static_cast<Tab&>(create(entries[i].type(), tab_anchor() + entries[i].home));
    tabs[current]->show(true);
}

void obj_player_room_buttons::show(PlayerTab tab) {
    current = static_cast<int>(tab);
    show_current();
}

// Goes by what is visible, so after move_by() it still names the old tab until the alarm has
// fired.
bool obj_player_room_buttons::shows(PlayerTab tab) const {
    const Handle<Tab>& shown = tabs[static_cast<std::size_t>(tab)];
    return shown && shown->visible;
}

bool obj_player_room_buttons::has_focus() const {
    return std::ranges::none_of(tabs, [](const Handle<Tab>& tab) { return tab && tab->has_focus(); });
}

void obj_player_room_buttons::show_current() {
    for (int i = 0; i < player_tab_count; ++i) {
        if (tabs[i]) tabs[i]->show(i == current);
    }
    for (obj_rank_shower& panel : each<obj_rank_shower>()) panel.visible = false;
}

// Input

void obj_player_room_buttons::on_input() {
    // The roll of one entry runs through 32, 21, 14, 9, 6, 4, 3, 2 and 0.
    list_offset = round_even(list_offset / 1.5);
    if (list_offset == sign(list_offset)) list_offset = 0;  // The rounding alone would stop one short.
    if (mouse_wheel() != 0) move_by(-sign(mouse_wheel()));
    if (!mouse_pressed() || global().ask_question) return;
    for (const int offset : neighbours) {
        const Vec2 at = mouse() - neighbour_place(offset);
        // There is no limit on the right, so a click counts out to the screen's edge. The half
        // height of 18 * 0.7 = 12.6 is under half the pitch of 32, so no click fits two entries.
        if (at.x > -neighbour_length && std::abs(at.y) < 18 * neighbour_scale && move_by(offset)) return;
    }
}

void obj_player_room_buttons::on_step() {
    if (has_focus() && !global().ask_question) read_pad();
    slide();
}

void obj_player_room_buttons::read_pad() {
    if (pad_pressed(player1_pad(), PadButton::a) && tabs[current]) return tabs[current]->take_focus();
    if (const int step = stick.read_list(); step != 0 && move_by(step)) scr_vibration(Haptic::knock);
}

bool obj_player_room_buttons::move_by(int entries_on) {
    if (!listed(entries_on)) return false;
    current += entries_on;
    // Sets the neighbours back by one pitch towards where they stood, whatever the jump: after a
    // move of 2 the roll still starts at 32.
    list_offset = entry_pitch * sign(entries_on);
    splat.wipe();
    showing.set(1);
    play_click();
    return true;
}

/// While a tab has the pad, the neighbours leave and the current entry rises to be its heading.
void obj_player_room_buttons::slide() {
    const double rest_x = room().width - rest_from_edge;
    if (!on_gamepad()) {
        // Steps of 12 can overshoot: from width + 64 the tenth step ends at width - 56, a little
        // past the rest at width - 48.
        if (x > rest_x) x -= 12;
        current_place.x = x;
    } else if (has_focus()) {
        x = halfway(x, rest_x);
        current_place = {halfway(current_place.x, rest_x), halfway(current_place.y, room().height / 2)};
    } else {
        // Only x heads past the edge and takes the neighbours with it; the current entry keeps its
        // own x and just rises.
        x = halfway(x, room().width + 128);
        current_place.y = halfway(current_place.y, room().height / 4);
    }
}

// Drawing

bool obj_player_room_buttons::listed(int offset) const {
    return current + offset >= 0 && current + offset < player_tab_count;
}

Vec2 obj_player_room_buttons::neighbour_place(int offset) const {
    return {x, y + offset * entry_pitch + list_offset};
}

void obj_player_room_buttons::on_draw() {
    draw_sprite(spr_tab_window, device().is_ios_or_android() ? 1 : 0, tab_anchor().x, 0);
    for (const int offset : neighbours) {
        if (listed(offset)) draw_neighbour(offset);
    }
    draw_current();
}

void obj_player_room_buttons::draw_neighbour(int offset) const {
    // The entry at the far end, on the side moved to, has only now come into the list. Its `out`
    // grows from -1 at an offset of 32, through 0 at 16, to 1 at rest, which brings it in from the
    // right.
    const bool just_listed = offset == 2 * sign(list_offset);
    const double out = just_listed ? 1 - std::abs(list_offset) / 16.0 : 1;
    const Vec2 at = neighbour_place(offset);
    draw_sprite(spr_tab_plate, 0, at.x - neighbour_length * out, at.y,
                {.yscale = neighbour_scale, .tint = Colour::dark_grey});
    draw_label({at.x - 22 * out, at.y}, entries[current + offset].label, neighbour_scale);
}

void obj_player_room_buttons::draw_current() {
    const Vec2 label_place = current_place - Vec2{42, 0};
    draw_sprite(spr_tab_plate, 0, current_place.x - 118, current_place.y, {.tint = Colour::grey});
    splat.spread(label_place + Vec2{16, 0});
    draw_label(label_place, entries[current].label, 1);
}

// For the menu buttons

void show_player_tab(PlayerTab tab) {
    if (auto* hub = find<obj_player_room_buttons>()) hub->show(tab);
}

bool player_tab_shown(PlayerTab tab) {
    const auto* hub = find<obj_player_room_buttons>();
    return hub && hub->shows(tab);
}

bool tab_bar_has_focus() {
    const auto* hub = find<obj_player_room_buttons>();
    // Without a hub the focus counts as being on the list.
    return !hub || hub->has_focus();
}

}  // namespace vyx
