#pragma once

#include "game/weapons/prop.hpp"
#include "game/weapons/shot_owner.hpp"

namespace vyx {

class LocalPlayer;
class obj_zombie;

inline constexpr double hand_grenade_speed = 12;
inline constexpr double launcher_round_speed = 15;

/// A hand grenade or a molotov, on a fuse. A hand grenade stays on, unseen, as its own blast.
class obj_grenade final : public Prop, public ShotOwner {
public:
    obj_grenade() : Prop(2.4) {}

    bool molo = false;    ///< A molotov, which bursts into flames.
    bool xplode = false;  ///< It has gone off, and hurts the zombies that it covers.

    /// Sets it off in the next frame.
    void detonate() { detonation.set(1); }

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_animation_end() override;

    void announce_throw();
    void fly();
    void break_on_contact();
    void go_off();
    void shatter();
    void become_blast();
    void hurt_players() const;
    void draw_warning() const;

    double xplode_alarm = 70;  ///< The fuse, in thirtieths of a second.
    Vec2 trail;                ///< Where it was before its last move.

    Alarm detonation{this, &obj_grenade::go_off};
    Alarm announcing{this, &obj_grenade::announce_throw};
};

/// An explosive that goes off on impact: a launcher round, or the end of a rocket, a mine or a bait.
class obj_grenade2 final : public Prop, public ShotOwner {
public:
    obj_grenade2() : Prop(3), ShotOwner{.shooter = Shooter::other} {}

    bool rocket = false;  ///< Throws no shrapnel.
    bool xplode = false;  ///< It has blown up once, and throws no more shrapnel.

    /// Sets it off in the next frame.
    void detonate() { detonation.set(1); }

private:
    void on_create() override;
    void on_step() override;

    void announce_round();
    void hit_solid();
    void hit_zombie(obj_zombie& zombie);
    void go_off();
    void blast();
    void hurt_players(bool gun_upgraded) const;
    void throw_shrapnel() const;

    Alarm detonation{this, &obj_grenade2::go_off};
    Alarm announcing{this, &obj_grenade2::announce_round};
};

/// The fireball of an explosion. Zombies near it are hurt whenever they check for blasts.
class o_explosion final : public Entity {
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

/// An explosion in the next frame. The caller may still say whose it is.
obj_grenade2& explode_at(Vec2 at);

/// Whether a blast gets at a player who is less than `reach` from its box: no wall and no shield is between.
bool blast_reaches(const Entity& blast, const Entity& player, double reach);

/// The D.O.M.'s white flash, and the shake of that player's view, if any.
void show_dom_flash(LocalPlayer* shaken);

/// The flash and shake as player 1 sees them.
void show_dom_flash();

}  // namespace vyx
