#pragma once

#include <optional>

#include "game/core/unlocks.hpp"
#include "game/world/device.hpp"

// The devices that this machine's player has taken out of the inventory.

namespace vyx {

class obj_ghost_zombie;
class obj_jumper;

/// A device that, in a multiplayer game, holds one of the item slots and keeps the peers told of itself.
template <class Body>
class OwnDevice : public Body {
public:
    std::optional<Item> taken_from;  ///< The stock to which it returns if no slot is left for it.

protected:
    void sync_in(double frames) { syncing.set(frames); }

private:
    void on_destroy() override { give_up_slot(); }
    void on_room_end() override { give_up_slot(); }
    void sync();
    void give_up_slot();

    Alarm syncing{this, &OwnDevice::sync};
};

extern template class OwnDevice<TurretBody>;
extern template class OwnDevice<BarricadeBody>;
extern template class OwnDevice<LandmineBody>;

class obj_turret final : public OwnDevice<TurretBody> {
    void on_create() override;
    void on_draw() override;
    void fire() override { launch_shot(); }
    void meet_player();
};

class obj_barricade final : public OwnDevice<BarricadeBody> {
    void on_create() override;
    void on_spent() override;
    void meet_player();
    void meet_look_alike(obj_ghost_zombie& zombie);
};

/// Once dropped, it cannot be picked up again.
class obj_landmine final : public OwnDevice<LandmineBody> {
    void on_create() override;
    void on_spent() override;
    std::optional<Grip> grip() const override;
    Vec2 hold() const override { return {25, 0}; }
    void meet_player();
};

/// A gun on legs: it keeps near player 1 and goes for the zombies on its own floor. Never in multiplayer.
class obj_robot final : public GunDevice {
public:
    bool plasma = false;

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    const GunModel& model() const override;
    bool has_clear_shot(const ZombieBody& zombie) const override;
    void fire() override { launch_shot(); }
    bool body_mirrored() const override { return yscale < 0; }

    void choose_way(const ZombieBody* enemy);
    void walk(bool on_ground);
    void take_up_decision();
    void meet_player();
    void meet_pad(obj_jumper& pad);

    double v_speed = 0;
    Side dir = Side::none;       ///< The way it has just decided on.
    Side real_dir = Side::none;  ///< The way it walks: `dir`, as it was at the last sampling.
    double myrandom = 0;         ///< Widens its distances, so that several robots do not stand in one spot.
    Alarm sampling{this, &obj_robot::take_up_decision};
};

/// Player 1 touches a device that can be moved: offers that, and picks it up or puts it down. True on a use.
bool offer_to_move(PlacedDevice& device, bool spot_valid);

/// For a draw handler: puts that offer back on the prompt, over those of the machines drawn before it.
void repeat_offer_to_move(const PlacedDevice& device, bool spot_valid);

}  // namespace vyx
