#pragma once

#include <vector>

#include "engine/scene/entity.hpp"

namespace vyx {

class LocalPlayer;

/// Marks a spot to which the fridge may move.
class obj_fridge_place final : public Entity {
private:
    void on_create() override;
    void on_draw() override;
};

/// The mystery fridge: a lucky draw that now and then moves elsewhere.
class obj_fridge final : public Entity {
public:
    int goodnes = 15;        ///< How highly bots rate its prizes.
    bool accessory = false;  ///< The free one that opens on the screen at the start of a game.

    /// Shut and still, so that it can be opened.
    bool ready() const;

    /// Opens it for nothing, with the sound of a sale, if it stands ready. The nearest bot gets the prize.
    void open_for_bot();

    /// Shows the purchase of the player in that roster slot. The host passes the news on.
    void open_for_peer(int buyer_slot);

    /// Moves it to another spot in the next frame. A joiner asks the host to.
    void relocate_soon() { relocation.set(1); }

private:
    /// Who gets the prize. A peer's is drawn on the peer's machine.
    enum class Buyer { nobody, player, bot };

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_animation_end() override;

    void set_up();
    void take_first_spot();
    void relocate();
    void move_to_random_spot();
    void announce_place() const;

    bool is_free() const;
    void spend_free_buy();
    bool blocked() const;
    void offer();
    void open(Buyer opener);
    void start_closing();
    void shut();

    // fridge_prizes.cpp
    void reward_player(LocalPlayer& player);
    void reward_bot();
    void throw_meat(const LocalPlayer& player);

    Buyer buyer = Buyer::nobody;
    Handle<LocalPlayer> customer;  ///< The player, if it is one.
    std::vector<Vec2> spots;
    int strike = 0;     ///< Meat prizes so far.
    int disappear = 0;  ///< Times that it has vanished on a player.

    Alarm standing_open{this, &obj_fridge::start_closing};
    Alarm closing{this, &obj_fridge::shut};
    Alarm first_placement{this, &obj_fridge::take_first_spot};
    Alarm relocation{this, &obj_fridge::relocate};
    Alarm setting_up{this, &obj_fridge::set_up};
};

/// The fridge that stands in the map, never the accessory. Null if there is none.
obj_fridge* map_fridge();

/// Opens the accessory fridge for player 1.
void open_accessory_fridge(Vec2 at);

}  // namespace vyx
