#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Marks a spot to which the fridge may move.
class obj_fridge_place final : public Entity {};

/// The mystery fridge: a lucky draw that now and then moves elsewhere.
class obj_fridge final : public Entity {
public:
    int goodnes = 15;        ///< How highly bots rate its prizes.
    bool accessory = false;  ///< The free one that opens on the screen at the start of a game.

    /// Opens it for nothing, if it stands ready. The nearest bot gets the prize.
    void open_for_bot();

    /// Shows the purchase of the player in that roster slot. The host passes the news on.
    void open_for_peer(int buyer);

    /// Moves it to another spot in the next frame.
    void relocate_soon();
};

/// The fridge that stands in the map, never the accessory. Null if there is none.
obj_fridge* map_fridge();

/// Opens the accessory fridge for player 1.
void open_accessory_fridge(Vec2 at);

}  // namespace vyx
