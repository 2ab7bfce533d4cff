#pragma once

#include <optional>
#include <string>

#include "engine/scene/entity.hpp"
#include "game/core/globals.hpp"
#include "game/core/side.hpp"

namespace vyx {

class obj_zombie;
class ZombieBody;

/// A turret, robot, barricade or mine: carried ahead of its owner until it is put down.
///
/// The bodies below it step, draw and meet zombies by themselves. On each stand the real device, which adds
/// the prompt, the item slot and the shots or the blast, and the ghost that shows it to the other players.
class PlacedDevice : public Entity {
public:
    bool moving = true;          ///< Being carried.
    int mp_id = global().mp_id;  ///< The roster slot of its owner.
    int mp_slot = 0;             ///< Its item slot; 0 while it has none.

    /// Tells the peers how it stands, under `mp_id` and `mp_slot`, or that it is gone.
    virtual void announce_state(bool /*exists*/) const {}

protected:
    /// Where its carrier holds it from, and the way the carrier looks.
    struct Grip {
        Vec2 at;
        Side facing = Side::right;
    };

    /// How far ahead of the grip, and how far above it, a device is carried.
    static constexpr Vec2 usual_hold{20, -2};
    void on_create() override;

    /// Player 1's, unless overridden. Empty while the carrier is not in the room.
    virtual std::optional<Grip> grip() const;
    /// What is written above it once it is placed.
    virtual std::string label() const { return {}; }
    /// It is used up, and is about to be ended.
    virtual void on_spent() {}
    /// Whether it could be put down where it is.
    virtual bool fits_here() const { return true; }

    void carry(Vec2 hold);
    /// Falls until it stands on something, no faster than any long fall. Unlike a body, it lands by moving
    /// straight into contact rather than by half-unit steps.
    void settle(double pull);
    /// Ends it in a puff of smoke.
    void wear_out();
    void draw_label() const;
    /// A frame as a see-through picture, green where it fits and red where it does not.
    void draw_carried(double frame) const;

    /// A collision handler: of two carried devices that overlap, the other is put down where it is.
    template <class Other>
    void crowd_out(Other& other) {
        if (moving) other.moving = false;
    }

    bool spot_valid = true;  ///< `fits_here`, as of this step's carrying.
};

/// What sets one kind of turret or robot apart.
struct GunModel {
    SpriteId sprite;
    int shown_level;
    int rounds;
    double shooting_speed;  ///< Frames between the ticks of its fire clock; every third tick is a shot.
    double first_tick = 3;
    SoundId sound;
    bool plasma = false;
    bool rocket = false;
};

/// A device that turns towards the nearest zombie and spends rounds on it.
class GunDevice : public PlacedDevice {
public:
    int bullets = 0;  ///< Its first step loads it by its kind.

protected:
    static constexpr double range = 100;

    void on_create() override;
    void on_draw() override;
    std::string label() const override;
    bool fits_here() const override;

    virtual const GunModel& model() const = 0;
    /// Whether a zombie in range may be shot at.
    virtual bool has_clear_shot(const ZombieBody& zombie) const = 0;
    /// A round has been spent and heard.
    virtual void fire() {}
    virtual bool body_mirrored() const { return false; }

    /// Loads it in its first step. False once it has run dry, and is gone.
    bool check_ammunition();
    /// Aims at the nearest zombie, and gives it. With none it holds its fire.
    const ZombieBody* track();
    /// For `fire`: the real thing.
    void launch_shot() const;

    bool shoot = false;  ///< The target is in range and in sight.
    double yscale = 1;   ///< -1 while the target is to the left.

private:
    /// The gun's frames, through which the fire clock runs.
    enum GunFrame { resting = 1, firing = 2, recoiling = 3 };

    void turn_towards(Vec2 target);
    void tick();

    bool installed = false;
    int shoot_image = resting;
    double turret_angle = 0;
    Alarm fire_clock{this, &GunDevice::tick};
};

/// The numbers travel in packets.
/// The numbers travel in packets, as a byte.
enum class TurretKind : std::uint8_t { gun = 1, plasma = 3, rocket = 4 };

constexpr bool is_named(TurretKind kind) {
    switch (kind) {
        case TurretKind::gun:
        case TurretKind::plasma:
        case TurretKind::rocket: return true;
    }
    return false;
}

class TurretBody : public GunDevice {
public:
    TurretKind my_lvl = TurretKind::gun;

    void announce_state(bool exists) const override;

protected:
    void on_step() override;
    const GunModel& model() const override;
    bool has_clear_shot(const ZombieBody& zombie) const override;
};

/// Pushes zombies back, or cuts them, until they wear it out.
class BarricadeBody : public PlacedDevice {
public:
    bool explosive = false;
    bool spinner = false;

    void announce_state(bool exists) const override;

protected:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    bool fits_here() const override;

    /// Wears a little, and sends the zombie back the way it came.
    void hold_off(ZombieBody& zombie);

private:
    void spin();
    void meet_zombie(obj_zombie& zombie);

    double myhp = 0;  ///< Its wear.
    Alarm hit_spacing{this};
};

/// Lights its fuse under a zombie. As a flame trap it first sets ten fires.
class LandmineBody : public PlacedDevice {
public:
    bool flamer = false;   ///< A flame trap.
    int flame_timer = 10;  ///< Fires left.

    void announce_state(bool exists) const override;

protected:
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    virtual Vec2 hold() const { return usual_hold; }

private:
    void lie_in_wait();
    void meet_zombie(ZombieBody& zombie);

    bool timer_go = false;  ///< The fuse is lit.
    int timer = 0;          ///< Frames that it has burnt.
    Alarm fire_spacing{this};
};

}  // namespace vyx
