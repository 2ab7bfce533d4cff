/*
 * Keeps the places of the touch buttons and the use bar in an ini file. Each button has a row in
 * one table, with its two keys, the place a reset gives it and the place used when the file lacks
 * a key. Nothing is cached here: reads and writes both go through the same file object.
 */
#include "game/player/touch_layout.hpp"

#include "engine/engine.hpp"

namespace vyx {
namespace {

constexpr std::string_view section = "layout";

IniFile& layout_file() {
    return ini("button_layout.ini");
}

struct ButtonKeys {
    std::string_view x_key;
    std::string_view y_key;
    Vec2 reset_to;
    Vec2 fallback;  ///< For a key that the file lacks.
};

/// In the order of `TouchButton`.
constexpr ButtonKeys button_keys[] = {
    {"grenade_x", "grenade_y", {450, 144}, {290, 80}},
    {"meat_x", "meat_y", {450, 187}, {290, 107}},
    {"wp1_x", "wp1_y", {379, 92}, {235, 60}},
    {"wp2_x", "wp2_y", {425, 92}, {265, 60}},
    {"wp_melee_x", "wp_melee_y", {25, 152}, {265, 60}},
    {"inventory_x", "inventory_y", {379, 144}, {379, 144}},
    {"chat_x", "chat_y", {25, 80}, {25, 80}},
};

// The enum value is the row number, so reordering either the enum or the table swaps the buttons'
// keys and places.
const ButtonKeys& keys_of(TouchButton button) {
    return button_keys[static_cast<int>(button)];
}

// The axes fall back separately: a file that holds just a grenade_x of 300 puts the grenade at
// {300, 80}.
Vec2 stored_place(TouchButton button, Vec2 otherwise) {
    const ButtonKeys& keys = keys_of(button);
    return {layout_file().real(section, keys.x_key, otherwise.x),
            layout_file().real(section, keys.y_key, otherwise.y)};
}

}  // namespace

Vec2 button_place(TouchButton button) {
    return stored_place(button, keys_of(button).fallback);
}

// The melee fallback equals slot2's {265, 60}, so without stored keys the two pieces would lie on
// top of each other. The reset place {25, 152} keeps them apart.
Vec2 piece_place(TouchButton button) {
    return button == TouchButton::melee ? stored_place(button, default_place(button)) : button_place(button);
}

Vec2 default_place(TouchButton button) {
    return keys_of(button).reset_to;
}

void store_place(TouchButton button, Vec2 place) {
    layout_file().set(section, keys_of(button).x_key, place.x);
    layout_file().set(section, keys_of(button).y_key, place.y);
}

double use_bar_x(double otherwise) {
    return layout_file().real(section, "use_x", otherwise);
}

void store_use_bar_x(double x) {
    layout_file().set(section, "use_x", x);
}

}  // namespace vyx
