#pragma once

#include <string>
#include <string_view>

#include "engine/scene/entity.hpp"

namespace vyx {

class LocalPlayer;

/// How near a player must be to use a thing.
inline constexpr double use_reach = 10;

/// The bar at the bottom of the view that says what can be used. It shows what it was given last.
class obj_message final : public Entity {
public:
    std::string text;    ///< The first "Click" in it is replaced by the word for the input in use.
    bool draw1 = false;  ///< The offer is player 1's, so the bar rises.
};

/// Puts an offer on the prompt for this frame. Player 2's offers can be taken, but raise no bar.
void show_prompt(const LocalPlayer& player, std::string_view text);

/// Makes the offer to each local player within reach of `thing`. False if there is none.
bool offer_use(const Entity& thing, std::string_view text);

/// The player who has just used `thing`, or null. An offer must be on the prompt; one press uses one thing.
LocalPlayer* scr_use(const Entity& thing);

}  // namespace vyx
