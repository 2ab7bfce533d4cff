/*
 * Turns what the platform reports between frames into the flags that game code reads through the
 * free functions. Keys and buttons go through Switch::set, and InputState::end_frame ends the
 * one-frame flags once the frame's events have seen them. Pointer positions are kept in pixels and
 * pass through a view when they are read.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/runtime.hpp"
#include "engine/text/text.hpp"

namespace vyx {
namespace {

constexpr std::size_t max_typed_bytes = 1024;

InputState& state() {
    return runtime().input;
}

bool key_is(Key key, bool Switch::*flag) {
    return key == Key::any ? std::ranges::any_of(state().keys, flag) : state().key(key).*flag;
}

Vec2 to_room(Vec2 pixel) {
    // The second view wins where the two ports overlap. A pixel in neither port still goes through
    // view 0.
    const View& second = view(1);
    return (second.visible && second.port.contains(pixel) ? second : view(0)).to_room(pixel);
}

const InputState::Pad& pad(int slot) {
    static const InputState::Pad at_rest;
    return slot >= 0 && slot < pad_slots ? state().pads[slot] : at_rest;
}

const Switch& pad_button(int slot, PadButton button) {
    return pad(slot).buttons[static_cast<int>(button)];
}

}  // namespace

// A release in the same frame as its press is put off: down then up leaves held and pressed true,
// and end_frame makes the release. A repeated down changes nothing, and a new down cancels a
// waiting release.
void Switch::set(bool down) {
    release_waits_ = !down && pressed;
    if (down == held || release_waits_) return;
    held = down;
    (down ? pressed : released) = true;
}

void Switch::end_frame() {
    pressed = released = false;
    // pressed is already false here, so this release goes through instead of waiting again, and
    // the next frame sees it.
    if (release_waits_) set(false);
}

void InputState::set_key(Key which, bool down) {
    if (which == Key::none) return;
    key(which).set(down);
    if (down) last_key = which;
}

void InputState::type(std::string_view text) {
    newly_typed += text;
    typed += text;
    // Whole characters go from the front until at most 1024 bytes are left: 1023 one-byte
    // characters and a new one of three bytes make 1026, so the oldest two go.
    std::string_view kept = typed;
    while (kept.size() > max_typed_bytes) take_character(kept);
    typed.erase(0, typed.size() - kept.size());
}

void InputState::erase_typed() {
    drop_last_character(typed);
}

void InputState::connect_pad(int slot, bool connected) {
    // A fresh Pad replaces the old one, so buttons held at that moment read as up with no release.
    pads.at(slot) = {.connected = connected};
}

void InputState::set_pad_button(int slot, PadButton button, bool down) {
    if (pads.at(slot).connected) pads[slot].buttons[static_cast<int>(button)].set(down);
}

void InputState::set_pad_axis(int slot, PadAxis axis, double value) {
    if (pads.at(slot).connected) pads[slot].axes[static_cast<int>(axis)] = std::clamp(value, -1.0, 1.0);
}

void InputState::release_all() {
    // Goes through set, so that game code still sees the releases; pads are not touched.
    for (Switch& each : keys) each.set(false);
    for (Switch& each : pointers) each.set(false);
    for (Switch& each : other_buttons) each.set(false);
}

void InputState::end_frame() {
    std::ranges::for_each(keys, &Switch::end_frame);
    std::ranges::for_each(pointers, &Switch::end_frame);
    std::ranges::for_each(other_buttons, &Switch::end_frame);
    for (Pad& each : pads) std::ranges::for_each(each.buttons, &Switch::end_frame);
    newly_typed.clear();
    wheel = 0;
}

bool key_held(Key key) {
    return key_is(key, &Switch::held);
}
bool key_pressed(Key key) {
    return key_is(key, &Switch::pressed);
}
bool key_released(Key key) {
    return key_is(key, &Switch::released);
}
Key last_key() {
    return state().last_key;
}
void clear_key(Key key) {
    // A waiting release goes too, and the key's real one later finds held already false and raises
    // nothing.
    state().key(key) = {};
}
std::string& typed_text() {
    return state().typed;
}
const std::string& newly_typed() {
    return state().newly_typed;
}

bool mouse_held(MouseButton button) {
    return state().mouse_button(button).held;
}
bool mouse_pressed(MouseButton button) {
    return state().mouse_button(button).pressed;
}
bool mouse_released(MouseButton button) {
    return state().mouse_button(button).released;
}
void clear_mouse(MouseButton button) {
    state().mouse_button(button) = {};
}
Vec2 mouse() {
    return to_room(state().pointer_pixels[0]);
}
int mouse_wheel() {
    return state().wheel;
}

Pointer pointer(int index) {
    if (index < 0 || index >= pointer_count) return {};
    const Switch& finger = state().pointers[index];
    return {to_room(state().pointer_pixels[index]), finger.held, finger.pressed, finger.released};
}

void clear_input() {
    state().keys = {};
    // Only pointer 0, as the mouse's left button; the other fingers and the pads keep their state.
    state().pointers[0] = {};
    state().other_buttons = {};
    state().last_key = Key::none;
    state().typed.clear();
    state().newly_typed.clear();
}

bool pad_connected(int slot) {
    return pad(slot).connected;
}
bool pad_held(int slot, PadButton button) {
    return pad_button(slot, button).held;
}
bool pad_pressed(int slot, PadButton button) {
    return pad_button(slot, button).pressed;
}
bool pad_released(int slot, PadButton button) {
    return pad_button(slot, button).released;
}
double pad_axis(int slot, PadAxis axis) {
    return pad(slot).axes[static_cast<int>(axis)];
}

}  // namespace vyx
