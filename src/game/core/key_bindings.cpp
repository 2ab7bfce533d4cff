/*
 * Translates between actions, stored key names and key codes. Only names are written to the
 * bindings file, and they are looked up again on each read, so a new binding counts from the next
 * call.
 */
#include "game/core/key_bindings.hpp"

#include <array>

#include "engine/storage/files.hpp"

namespace vyx {

namespace {

constexpr std::string_view bindings_file = "controls.ini";

/// In the order of the actions.
constexpr std::array default_names{"A", "D", "W", "R", "E", "I", "Q", "T", "1", "2", "3"};

struct NamedKey {
    std::string_view name;
    Key key;
};

/// What can be bound besides letters and digits.
constexpr std::array<NamedKey, 9> named_keys{{
    {"SHIFT", Key::shift},
    {"CTRL", Key::control},
    {"ALT", Key::alt},
    {"ENTER", Key::enter},
    {"SPACE", Key::space},
    {"LEFT", Key::left},
    {"UP", Key::up},
    {"RIGHT", Key::right},
    {"DOWN", Key::down},
}};

bool is_capital_or_digit(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9');
}

}  // namespace

std::string bound_key_name(Action action) {
    const int number = static_cast<int>(action);
    // Actions count from 1 and the array from 0: `use` is 5 and finds "E" at index 4. A new action
    // needs a default here, or `at` throws.
    return ini(bindings_file).text("controls", std::to_string(number), default_names.at(number - 1));
}

void bind_key(Action action, std::string_view name) {
    ini(bindings_file).set("controls", std::to_string(static_cast<int>(action)), name);
}

Key key_named(std::string_view name) {
    // Lower-case letters match nothing here or in the table, so "e" gives `Key::none`.
    if (name.size() == 1 && is_capital_or_digit(name.front())) return key_for(name.front());
    for (const NamedKey& named : named_keys) {
        if (named.name == name) return named.key;
    }
    return Key::none;
}

std::optional<std::string> name_of_key(Key key) {
    // Relies on the keys of letters and digits having their character codes as numbers.
    if (const char character = static_cast<char>(key); is_capital_or_digit(character))
        return std::string{character};
    for (const NamedKey& named : named_keys) {
        if (named.key == key) return std::string(named.name);
    }
    return std::nullopt;
}

}  // namespace vyx
