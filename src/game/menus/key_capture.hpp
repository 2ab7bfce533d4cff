#pragma once

#include <string>
#include <string_view>

#include "game/core/key_bindings.hpp"

namespace vyx {

/// Shows an action with its key, and binds the next fitting key that is pressed.
class KeyCapture {
public:
    KeyCapture(Action to_bind, std::string_view label);

    /// Once a frame. False when it is over, bound or cancelled.
    [[nodiscard]] bool step();

private:
    Action action;
    std::string check_string;   ///< The prompt.
    bool can_press_ok = false;  ///< The click that started it has been released, so the next one may cancel.
};

}  // namespace vyx
