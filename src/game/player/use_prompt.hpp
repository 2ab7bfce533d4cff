#pragma once

#include <string>
#include <string_view>

#include "engine/scene/entity.hpp"

namespace vyx {

class LocalPlayer;

/// How near a player must be to use a thing.
inline constexpr double use_reach = 10;

/// The bar at the bottom of a player's view that says what can be used. It shows what it was given last.
class obj_message final : public Entity {
public:
    std::string text;    ///< The first "Click" in it is replaced by the word for the input in use.
    bool draw1 = false;  ///< Player 1 has an offer in this frame, so the bar rises.
    std::string text2;   ///< The same for player 2, in the other half of a split screen.
    bool draw2 = false;

    /// Whether that player presses "use" within reach of `thing`, and the prompt is taking presses.
    bool pressed_by(const LocalPlayer& player, const Entity& thing) const;

    /// Takes no press for a few frames, so that one press uses one thing.
    void lock();

private:
    void on_create() override;
    void on_draw() override;
    void read_layout();
    bool tapped() const;
    void slide_bars();
    void draw_bar(std::string offer, int rise) const;

    double xx = 0;  ///< The middle of the bar, from the view's left edge.
    int buty = 0;   ///< How far player 1's bar has risen.
    int buty2 = 0;
    bool showing1 = false;   ///< Player 1's bar is in sight.
    std::string key_string;  ///< The name of the use key.

    Alarm locked{this};
    Alarm settling{this, &obj_message::read_layout};
};

/// Puts an offer on that player's prompt for this frame.
void show_prompt(const LocalPlayer& player, std::string_view text);

/// Makes the offer to each local player within reach of `thing`. False if there is none.
bool offer_use(const Entity& thing, std::string_view text);

/// The player who has just used `thing`, or null. An offer must be on the prompt; one press uses one thing.
LocalPlayer* scr_use(const Entity& thing);

/// The same for an offer that only one of the players can take.
bool scr_use_by(const LocalPlayer& player, const Entity& thing);

}  // namespace vyx
