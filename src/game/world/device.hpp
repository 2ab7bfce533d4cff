#pragma once

#include <optional>
#include <string>

#include "engine/scene/entity.hpp"
#include "game/core/globals.hpp"
#include "game/core/side.hpp"

namespace vyx {

/// A turret, robot, barricade or mine: carried ahead of its owner until it is put down.
///
/// The three bodies below it step, draw and meet zombies by themselves. Under each stand the real device,
/// which adds the prompt, the item slot and the shots or the blast, and the ghost that shows it to the other
/// players.
class PlacedDevice : public Entity {
public:
    bool moving = true;          ///< Being carried.
    int mp_id = global().mp_id;  ///< The roster slot of its owner.
    int mp_slot = 0;             ///< Its item slot; 0 while it has none.

    /// Tells the peers how it stands, under `mp_id` and `mp_slot`, or that it is gone.
    virtual void announce_state(bool exists) const;

protected:
    /// Where its carrier holds it from, and the way the carrier looks.
    struct Grip {
        Vec2 at;
        Side facing = Side::right;
    };

    /// Player 1's, unless overridden. Empty while the carrier is not in the room.
    virtual std::optional<Grip> grip() const;

    /// What is written above it once it is placed.
    virtual std::string label() const;

    /// It is used up, and is about to be ended.
    virtual void on_spent() {}
};

/// The numbers travel in packets.
enum class TurretKind { gun = 1, plasma = 3, rocket = 4 };

/// Turns towards the nearest zombie and spends rounds on it.
class TurretBody : public PlacedDevice {
public:
    TurretKind my_lvl = TurretKind::gun;
    int bullets = 0;  ///< Its first step loads it by its kind.

    /// 1, 2 or 3.
    int shown_level() const;

protected:
    /// A round has been spent and heard.
    virtual void fire() {}
};

/// Pushes zombies back, or cuts them, until they wear it out.
class BarricadeBody : public PlacedDevice {
public:
    bool explosive = false;
    bool spinner = false;
};

/// Lights its fuse under a zombie. As a flame trap it first sets ten fires.
class LandmineBody : public PlacedDevice {
public:
    bool flamer = false;
    int flame_timer = 10;  ///< Fires left.
};

}  // namespace vyx
