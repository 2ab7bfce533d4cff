#pragma once

#include <optional>
#include <string>

#include "engine/math/geometry.hpp"

namespace vyx {

/// A text entry takes no more typing once it is longer than this.
inline constexpr int entry_length_limit = 35;

/// The keyboard under a text entry, for touch screens and pads. A hardware keyboard types into it too.
class ScreenKeyboard {
public:
    /// Draws it from the view's left edge, and applies this frame's input to `text`. While `can_be_pressed`
    /// is false, the button or key that opened the dialog types nothing.
    void scr_draw_keyboard(double anchor_y, std::string& text, bool can_be_pressed);

    /// A key's row and its place in the row, both from 0.
    struct Place {
        int row = 0;
        int column = 0;

        friend bool operator==(Place, Place) = default;
    };

private:
    enum class Shift { off, one_letter, locked };
    enum class Function { none, shift, erase, space };

    static Function function_at(Vec2 point);
    static Function function_from_pad();

    void move_cursor();
    void apply(Function function, std::string& text);
    void type(Place key, std::string& text);
    std::string label(Place key) const;
    void draw(Vec2 anchor, std::optional<Place> selected) const;

    Shift shift = Shift::one_letter;
    Place cursor;  ///< The pad's.
};

}  // namespace vyx
