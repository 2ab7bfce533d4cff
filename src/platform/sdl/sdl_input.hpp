#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/input/input_state.hpp"

namespace vyx {

Key key_of(SDL_Keycode code);
/// Nothing for a button that the game has no name for.
std::optional<PadButton> pad_button_of(SDL_GameControllerButton button);
/// `value` runs from -1 to 1. A trigger is a button to the game.
void move_pad_axis(InputState& input, int slot, SDL_GameControllerAxis axis, double value);

/// Turns SDL's events into the runtime's input. A pad or a finger takes the first free slot when it arrives.
class SdlInput {
public:
    struct Geometry {
        std::function<Vec2()> window_size;
        std::function<Vec2(Vec2)> to_surface;
    };

    SdlInput(InputState& input, Geometry geometry) : input_(input), geometry_(std::move(geometry)) {}

    void handle(const SDL_Event& event);

private:
    struct PadCloser {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };

    void handle_key(const SDL_KeyboardEvent& event);
    void handle_mouse_button(const SDL_MouseButtonEvent& event);
    void handle_finger(const SDL_TouchFingerEvent& event);
    void handle_pad(const SDL_Event& event);
    void add_pad(int device);
    std::optional<int> slot_of(SDL_JoystickID pad) const;

    InputState& input_;
    Geometry geometry_;
    std::array<std::unique_ptr<SDL_GameController, PadCloser>, pad_slots> pads_;
    std::array<std::optional<SDL_FingerID>, pointer_count> fingers_;
};

}  // namespace vyx
