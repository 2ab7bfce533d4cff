#pragma once

#include <cstdint>
#include <string>

#include "engine/math/geometry.hpp"

// What the player is doing in this frame. "Pressed" and "released" hold for the one frame of the change.

namespace vyx {

/// A letter or digit has the code of its upper-case character: see `key_for`.
enum class Key : std::uint8_t {
    none = 0,
    any = 1,
    backspace = 8,  ///< Also a phone's Back key.
    tab = 9,
    enter = 13,
    shift = 16,
    control = 17,
    alt = 18,
    pause = 19,
    escape = 27,
    space = 32,
    page_up = 33,
    page_down = 34,
    end = 35,
    home = 36,
    left = 37,
    up = 38,
    right = 39,
    down = 40,
    insert = 45,
    del = 46,
    numpad_0 = 96,  ///< The other digits follow.
    numpad_plus = 107,
    numpad_minus = 109,
    f1 = 112,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    other = 255,  ///< Every key without a code of its own.
};

/// The key of a digit or an upper-case letter.
constexpr Key key_for(char character) {
    return static_cast<Key>(character);
}

bool key_held(Key key);
bool key_pressed(Key key);
bool key_released(Key key);
/// The key that went down most recently.
Key last_key();
/// Makes a key read as up, without a release, until it goes down again.
void clear_key(Key key);

/// All that has been typed, with Backspace taking off the last character. Free to be changed or emptied.
std::string& typed_text();
/// The characters typed since the previous frame; empty for keys that type nothing.
const std::string& newly_typed();

enum class MouseButton : std::uint8_t { left, right, middle };

bool mouse_held(MouseButton button = MouseButton::left);
bool mouse_pressed(MouseButton button = MouseButton::left);
bool mouse_released(MouseButton button = MouseButton::left);
void clear_mouse(MouseButton button = MouseButton::left);
/// In room coordinates, through the view that the pointer is over.
Vec2 mouse();
/// Notches turned in this frame: positive is up, away from the player.
int mouse_wheel();

/// A finger that touches down takes the lowest number that no other finger holds, and keeps it until it
/// lifts. Pointer 0 is also the mouse with its left button.
inline constexpr int pointer_count = 5;

struct Pointer {
    Vec2 position;  ///< In room coordinates.
    bool held = false;
    bool pressed = false;
    bool released = false;
};

Pointer pointer(int index);

/// Clears every key and mouse button, and the typed text.
void clear_input();

inline constexpr int pad_slots = 4;

enum class PadButton : std::uint8_t {
    a,
    b,
    x,
    y,
    back,
    start,
    left_stick,
    right_stick,
    left_shoulder,
    right_shoulder,
    left_trigger,
    right_trigger,
    up,
    down,
    left,
    right,
    count,
};

enum class PadAxis : std::uint8_t { left_x, left_y, right_x, right_y, count };

// A slot that is empty, or no slot at all, reads as a pad at rest.

bool pad_connected(int slot);
bool pad_held(int slot, PadButton button);
bool pad_pressed(int slot, PadButton button);
bool pad_released(int slot, PadButton button);
/// From -1 (left, up) to 1 (right, down).
double pad_axis(int slot, PadAxis axis);

}  // namespace vyx
