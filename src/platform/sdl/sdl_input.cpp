/*
 * Routes each SDL event by type to a handler for keys, mouse, fingers or pads, which reports it to
 * the shared InputState. The tables and free functions translate SDL's codes, and mouse and touch
 * positions pass through the geometry callbacks to become surface positions. Fingers and pads sit
 * in fixed arrays whose index is the pointer or pad slot that the game sees, so each keeps its
 * slot until it is lifted or removed.
 */
#include "platform/sdl/sdl_input.hpp"

#include <algorithm>

namespace vyx {
namespace {

// Searched before the runs below. Left and right modifiers share one key, so the game cannot tell
// them apart.
constexpr std::pair<SDL_Keycode, Key> named_keys[] = {
    {SDLK_BACKSPACE, Key::backspace},
    {SDLK_AC_BACK, Key::backspace},
    {SDLK_TAB, Key::tab},
    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_LSHIFT, Key::shift},
    {SDLK_RSHIFT, Key::shift},
    {SDLK_LCTRL, Key::control},
    {SDLK_RCTRL, Key::control},
    {SDLK_LALT, Key::alt},
    {SDLK_RALT, Key::alt},
    {SDLK_PAUSE, Key::pause},
    {SDLK_ESCAPE, Key::escape},
    {SDLK_SPACE, Key::space},
    {SDLK_PAGEUP, Key::page_up},
    {SDLK_PAGEDOWN, Key::page_down},
    {SDLK_END, Key::end},
    {SDLK_HOME, Key::home},
    {SDLK_LEFT, Key::left},
    {SDLK_UP, Key::up},
    {SDLK_RIGHT, Key::right},
    {SDLK_DOWN, Key::down},
    {SDLK_INSERT, Key::insert},
    {SDLK_DELETE, Key::del},
    {SDLK_KP_0, Key::numpad_0},
    {SDLK_KP_PLUS, Key::numpad_plus},
    {SDLK_KP_MINUS, Key::numpad_minus},
};

struct KeyRun {
    SDL_Keycode first;
    SDL_Keycode last;
    // The Key value that `first` maps to; the codes after it map to the values after this one.
    int first_key;
};

// Keypad 0 is missing here because SDL numbers it after keypad 9, so it stands in the table of
// single keys.
constexpr KeyRun key_runs[] = {
    {SDLK_a, SDLK_z, 'A'},
    {SDLK_0, SDLK_9, '0'},
    {SDLK_F1, SDLK_F12, static_cast<int>(Key::f1)},
    {SDLK_KP_1, SDLK_KP_9, static_cast<int>(Key::numpad_0) + 1},
};

constexpr std::pair<SDL_GameControllerButton, PadButton> pad_buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::a},
    {SDL_CONTROLLER_BUTTON_B, PadButton::b},
    {SDL_CONTROLLER_BUTTON_X, PadButton::x},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::left_stick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::right_stick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::left_shoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::right_shoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
};

// Exactly half way does not count as pressed yet.
constexpr double trigger_point = 0.5;
/// A stick at rest is rarely at exactly 0.
constexpr double stick_dead_zone = 0.1;

/// In a layout without Latin letters, such as the Russian one, a letter key goes by its place.
Key key_by_sign_or_place(const SDL_Keysym& pressed) {
    constexpr SDL_Keycode last_ascii = 127;
    const bool in_letters_place = pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z;
    // SDL sets the mask bit on keys that have no character, such as the arrows; without that test
    // they would pass for foreign letters.
    const bool foreign = pressed.sym > last_ascii && (pressed.sym & SDLK_SCANCODE_MASK) == 0;
    // The key at the place of A gives 1092 in the Russian layout and becomes SDLK_a. In a French
    // layout the same key gives 'q', which is ASCII and goes by its sign.
    return key_of(in_letters_place && foreign ? SDLK_a + (pressed.scancode - SDL_SCANCODE_A) : pressed.sym);
}

}  // namespace

Key key_of(SDL_Keycode code) {
    for (const auto& [named, key] : named_keys) {
        if (named == code) return key;
    }
    for (const KeyRun& run : key_runs) {
        // Both ends belong to the run. SDLK_c is 99, so it gives 65 + 99 - 97 = 67, the value of
        // 'C'.
        if (code >= run.first && code <= run.last) return static_cast<Key>(run.first_key + code - run.first);
    }
    return Key::other;
}

std::optional<PadButton> pad_button_of(SDL_GameControllerButton button) {
    for (const auto& [theirs, ours] : pad_buttons) {
        if (theirs == button) return ours;
    }
    return {};
}

void move_pad_axis(InputState& input, int slot, SDL_GameControllerAxis axis, double value) {
    // The zone is cut out and the rest is not rescaled: 0.09 becomes 0, while 0.1 passes as it is.
    // Triggers below use the raw value.
    const double tilt = std::abs(value) < stick_dead_zone ? 0 : value;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return input.set_pad_axis(slot, PadAxis::left_x, tilt);
        case SDL_CONTROLLER_AXIS_LEFTY: return input.set_pad_axis(slot, PadAxis::left_y, tilt);
        case SDL_CONTROLLER_AXIS_RIGHTX: return input.set_pad_axis(slot, PadAxis::right_x, tilt);
        case SDL_CONTROLLER_AXIS_RIGHTY: return input.set_pad_axis(slot, PadAxis::right_y, tilt);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return input.set_pad_button(slot, PadButton::left_trigger, value > trigger_point);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return input.set_pad_button(slot, PadButton::right_trigger, value > trigger_point);
        case SDL_CONTROLLER_AXIS_INVALID:
        case SDL_CONTROLLER_AXIS_MAX: return;
    }
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handle_key(event.key);
        case SDL_TEXTINPUT: return input_.type(event.text.text);
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. The finger events already report those,
            // so taking both would count a touch twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return input_.move_pointer(0, geometry_.to_surface({1.0 * event.motion.x, 1.0 * event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handle_mouse_button(event.button);
        case SDL_MOUSEWHEEL: input_.wheel += event.wheel.y; return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handle_finger(event.tfinger);
        // Here `which` is a device index, while in the other pad events it is an instance id, so
        // this event cannot go through handle_pad.
        case SDL_CONTROLLERDEVICEADDED: return add_pad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: return handle_pad(event);
        case SDL_WINDOWEVENT:
            // A key let go while another window has the focus may not be reported here, and would
            // otherwise stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.release_all();
            return;
        default: return;
    }
}

void SdlInput::handle_key(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Repeats of a held key erase text too, while the key state below changes only at the first
    // press and at the release.
    if (down && event.keysym.sym == SDLK_BACKSPACE) input_.erase_typed();
    if (event.repeat == 0) input_.set_key(key_by_sign_or_place(event.keysym), down);
}

void SdlInput::handle_mouse_button(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The pointer moves first, so that the press or release counts at the place where it happened.
    input_.move_pointer(0, geometry_.to_surface({1.0 * event.x, 1.0 * event.y}));
    if (event.button == SDL_BUTTON_LEFT) input_.set_mouse_button(MouseButton::left, down);
    if (event.button == SDL_BUTTON_RIGHT) input_.set_mouse_button(MouseButton::right, down);
    if (event.button == SDL_BUTTON_MIDDLE) input_.set_mouse_button(MouseButton::middle, down);
}

void SdlInput::handle_finger(const SDL_TouchFingerEvent& event) {
    // A new finger looks for an empty slot, any later event for the slot that holds its id. A
    // finger that found no slot when it came down is therefore ignored until it is lifted.
    const auto sought = event.type == SDL_FINGERDOWN ? std::nullopt : std::optional(event.fingerId);
    const auto finger = std::ranges::find(fingers_, sought);
    if (finger == fingers_.end()) return;

    const auto index = static_cast<int>(finger - fingers_.begin());
    // SDL gives touches as fractions of the window: 0.5 in a window 800 wide is 400.
    const Vec2 size = geometry_.window_size();
    input_.move_pointer(index, geometry_.to_surface({event.x * size.x, event.y * size.y}));
    if (event.type == SDL_FINGERMOTION) return;
    input_.set_pointer(index, event.type == SDL_FINGERDOWN);
    *finger = event.type == SDL_FINGERDOWN ? std::optional(event.fingerId) : std::nullopt;
}

void SdlInput::handle_pad(const SDL_Event& event) {
    const auto slot = slot_of(event.cdevice.which);  // Every pad event starts with this field.
    if (!slot) return;
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        pads_[*slot].reset();
        input_.connect_pad(*slot, false);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // Full tilt, 32767, becomes 1. A trigger thus counts as pressed from 16384 on, which is
        // just over 0.5.
        move_pad_axis(input_, *slot, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                      1.0 * event.caxis.value / SDL_JOYSTICK_AXIS_MAX);
    } else if (const auto button =
                   pad_button_of(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
        input_.set_pad_button(*slot, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
    }
}

void SdlInput::add_pad(int device) {
    const auto free = std::find(pads_.begin(), pads_.end(), nullptr);
    // A pad that is already open is not opened a second time, and one that finds all slots taken
    // is left out.
    if (free == pads_.end() || slot_of(SDL_JoystickGetDeviceInstanceID(device))) return;
    // Opening can fail; the slot then stays empty for the next pad, and the game is told of no
    // connection.
    free->reset(SDL_GameControllerOpen(device));
    if (*free) input_.connect_pad(static_cast<int>(free - pads_.begin()), true);
}

std::optional<int> SdlInput::slot_of(SDL_JoystickID pad) const {
    for (int slot = 0; slot < pad_slots; ++slot) {
        // Instance ids stay the same while a pad is connected, whereas device indexes shift as
        // others come and go.
        if (pads_[slot] && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads_[slot].get())) == pad)
            return slot;
    }
    return {};
}

}  // namespace vyx
