#include "game/menus/key_capture.hpp"

#include <array>
#include <optional>

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/sound.hpp"

namespace vyx {

namespace {

/// Of several that are held, the first counts.
constexpr std::array named_keys{Key::down,  Key::right,   Key::up,    Key::left, Key::alt,
                                Key::enter, Key::control, Key::shift, Key::space};

/// The name to store for the key that has just gone down, if it can be bound.
std::optional<std::string> pressed_key_name() {
    if (!key_pressed(Key::any)) return std::nullopt;
    for (const Key key : named_keys) {
        if (key_held(key) || key_pressed(key)) return name_of_key(key);
    }
    if (newly_typed().empty()) return name_of_key(last_key());
    const std::string character = upper_case(newly_typed());
    return key_named(character) != Key::none ? std::optional(character) : std::nullopt;
}

}  // namespace

KeyCapture::KeyCapture(Action to_bind, std::string_view label)
    : action(to_bind), check_string(fmt::format("{}:  {}", label, bound_key_name(to_bind))) {}

bool KeyCapture::step() {
    const Answer answer = scr_show_message(check_string);
    if (const auto name = pressed_key_name()) {
        play_click();
        close_dialog();
        bind_key(action, *name);
        return false;
    }
    if (answer != Answer::none && can_press_ok) return false;
    if (!mouse_held()) can_press_ok = true;
    return true;
}

}  // namespace vyx
