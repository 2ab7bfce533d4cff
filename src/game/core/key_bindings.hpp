#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.hpp"

namespace vyx {

/// What a key can be bound to. The numbers are the keys of `controls.ini`.
enum class Action {
    left = 1,
    right = 2,
    up = 3,
    reload = 4,
    use = 5,
    inventory = 6,
    meat = 7,
    chat = 8,
    primary = 9,
    secondary = 10,
    melee = 11,
};

/// The stored name of an action's key, such as "E" or "SHIFT".
std::string bound_key_name(Action action);
void bind_key(Action action, std::string_view name);

/// `Key::none` if the name stands for no key that can be bound.
Key key_named(std::string_view name);

/// Empty if the key cannot be bound.
std::optional<std::string> name_of_key(Key key);

inline Key bound_key(Action action) {
    return key_named(bound_key_name(action));
}

}  // namespace vyx
