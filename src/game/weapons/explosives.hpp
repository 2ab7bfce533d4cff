#pragma once

#include "game/weapons/prop.hpp"
#include "game/weapons/shot_owner.hpp"

namespace vyx {

/// A hand grenade or a molotov, on a fuse. A hand grenade stays on, unseen, as its own blast.
class obj_grenade final : public Prop, public ShotOwner {
public:
    obj_grenade() : Prop(2.4) {}

    bool molo = false;
    bool xplode = false;  ///< It has gone off, and hurts the zombies that it covers.

    /// Sets it off in the next frame.
    void detonate();
};

/// An explosive that goes off on impact: a launcher round, or the end of a rocket, a mine or a bait.
class obj_grenade2 final : public Prop, public ShotOwner {
public:
    obj_grenade2() : Prop(3), ShotOwner{.shooter = Shooter::other} {}

    bool rocket = false;  ///< Throws no shrapnel.
    bool xplode = false;

    /// Sets it off in the next frame.
    void detonate();
};

/// The fireball of an explosion. Zombies near it are hurt whenever they check for blasts.
class o_explosion final : public Entity {};

/// An explosion in the next frame. The caller may still say whose it is.
obj_grenade2& explode_at(Vec2 at);

/// The D.O.M.'s white flash and shake, as player 1 sees them.
void show_dom_flash();

}  // namespace vyx
