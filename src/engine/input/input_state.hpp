#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/input/input.hpp"

namespace vyx {

/// A key or button. A tap shorter than a frame is held for one frame and released in the next, so none is
/// lost.
class Switch {
public:
    void set(bool down);
    void end_frame();

    bool held = false;
    bool pressed = false;
    bool released = false;

private:
    bool release_waits_ = false;
};

/// The input as the platform reports it between frames. Positions are pixels of the surface.
class InputState {
public:
    struct Pad {
        bool connected = false;
        std::array<Switch, static_cast<int>(PadButton::count)> buttons;
        std::array<double, static_cast<int>(PadAxis::count)> axes{};
    };

    void set_key(Key which, bool down);
    void type(std::string_view text);
    /// Backspace going down, or repeating.
    void erase_typed();
    void move_pointer(int index, Vec2 pixel) { pointer_pixels.at(index) = pixel; }
    void set_pointer(int index, bool down) { pointers.at(index).set(down); }
    void set_mouse_button(MouseButton button, bool down) { mouse_button(button).set(down); }
    void connect_pad(int slot, bool connected);
    void set_pad_button(int slot, PadButton button, bool down);
    void set_pad_axis(int slot, PadAxis axis, double value);
    /// For when the window loses the keyboard, and will not hear of the releases.
    void release_all();
    void end_frame();

    Switch& key(Key which) { return keys[static_cast<int>(which)]; }
    Switch& mouse_button(MouseButton button) {
        return button == MouseButton::left ? pointers[0] : other_buttons[button == MouseButton::middle];
    }

    /// Every code that a Key can hold.
    static constexpr std::size_t key_codes = std::size_t{1} << 8 * sizeof(Key);

    std::array<Switch, key_codes> keys;
    Key last_key = Key::none;
    std::string typed;
    std::string newly_typed;
    std::array<Switch, pointer_count> pointers;
    std::array<Vec2, pointer_count> pointer_pixels;
    std::array<Switch, 2> other_buttons;  ///< The right and the middle one; the left is pointer 0.
    int wheel = 0;
    std::array<Pad, pad_slots> pads;
};

}  // namespace vyx
