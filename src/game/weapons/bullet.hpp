#pragma once

#include <vector>

#include "engine/scene/entity.hpp"
#include "game/weapons/projectile_kinds.hpp"
#include "game/weapons/shot_owner.hpp"
#include "game/weapons/weapon_code.hpp"

namespace vyx {

class PlayerGun;
class ZombieBody;
class obj_ghost_zombie;
class obj_zombie;

/// What the bullet of a turret, a robot or shrapnel takes from a zombie.
inline constexpr double device_damage = 3;

/// The flight of a bullet, real or a look-alike: it bounces off walls and doors, and ends at player-only
/// blocks and at the room's edges.
class BulletBody : public Entity, public ShotOwner {
public:
    BulletKinds kinds;
    WeaponCode wpn = Weapon::pistol;  ///< The weapon that fired it.
    int own_hp = 1;     ///< The zombies that it may hit; it flies on only through those that it kills.
    int bounce_hp = 1;  ///< The walls that it may touch; it ends at the last.

protected:
    static constexpr double flight_speed = 30;
    static constexpr double dragon_breath_fire = 1.5;  ///< How strongly its victims burn.

    // A bullet's own handlers call these two.
    void on_create() override;
    /// Ends it in the strip at the room's left edge, and trails the flames of dragon's breath.
    void on_step() override;

    /// False for a zombie that it has hit already and is still passing through.
    bool first_contact_with(const Entity& zombie);

    /// The blood of a hit, as the options allow.
    void spray_blood(Vec2 at) const;

    /// Where this frame's stretch comes nearest to the zombie's upright axis.
    Vec2 impact_on(const Entity& zombie) const;

    /// Counts a hit against its pierce, and ends it unless it has killed and has pierce left.
    void spend_pierce(const ZombieBody& zombie);

    /// All that a hit does to a joiner's look-alike of a zombie: blood, fire and spent pierce. False if that
    /// one was hit before.
    bool strike_look_alike(ZombieBody& zombie);

    /// Whether it has been drawn as a giga bullet, and so leaves poofs and counts for the streak.
    bool is_giga() const;

    /// A line back to where it was a frame ago, fading from `colour` to white.
    void draw_tracer(Colour colour) const;

    /// The sprite where it was a frame ago at `trail_alpha`, and where it is at `head_alpha`.
    void draw_streak(SpriteId sprite, SpriteStyle look, double trail_alpha, double head_alpha) const;

    void draw_blade() const;
    void draw_bolt() const;
    void draw_rocket() const;

    /// Also makes it a giga bullet. `trail_scale` is the size of the fainter copy behind it.
    void draw_giga(double trail_scale = 1);

private:
    void on_outside_room() override { destroy(); }

    void hit_wall();
    void hit_door();
    void hit_barrier() { destroy(); }
    bool survive_impact();

    std::vector<EntityId> victims;
};

/// Anything fired in a straight line, from a pellet to a rocket. Its creator fills it in, and it then sets
/// itself up, announces itself and flies.
class obj_bullet final : public BulletBody {
public:
    double damage = 0;  ///< Counts for bots and peers. A local player's hit is worked out from `damage_from`.
    Handle<PlayerGun> damage_from;  ///< Player 1's gun, unless set.
    bool legdamage = false;         ///< A pellet, which can take a zombie's legs.
    double ori_dir = 0;             ///< The aim about which a local player's bullet spreads.
    double travel_distance = 0;     ///< Its age in thirtieths of a second, on which falloff depends.

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

    void set_up();
    void take_power_up();
    void split();
    void announce_shot();
    void take_final_aim();
    void draw_players_bullet(bool gun_upgraded);
    void explode() const;

    // The hit rule: bullet_hit.cpp.
    void hit(obj_zombie& zombie);
    void hit_look_alike(obj_ghost_zombie& zombie);
    void hit_head(obj_zombie& zombie, Vec2 at) const;
    void hit_legs(obj_zombie& zombie, Vec2 at) const;
    void deal_damage(obj_zombie& zombie, Vec2 at, double bonus);
    void deal_replayed_damage(obj_zombie& zombie, Vec2 at, double bonus) const;
    void deal_local_damage(obj_zombie& zombie, Vec2 at, double bonus) const;
    void apply_kinds(obj_zombie& zombie, Vec2 at) const;
    void credit_kill(obj_zombie& zombie) const;
    void count_giga_kill() const;

    bool my_bullet = false;  ///< A joiner's own, which it has told the host of.
    double last_speed = 0;   ///< Kept across a pause.

    Alarm aiming{this, &obj_bullet::take_final_aim};
    Alarm setting_up{this, &obj_bullet::set_up};
};

/// How far a bullet strays from the aim as it leaves a player's gun, in degrees.
double muzzle_spread();

}  // namespace vyx
