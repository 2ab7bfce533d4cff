#pragma once

#include "game/weapons/bullet.hpp"
#include "game/weapons/meat.hpp"
#include "game/weapons/prop.hpp"
#include "game/weapons/shot_owner.hpp"

namespace vyx {

/// Another player's bullet as a joiner shows it. It draws blood, but takes no health.
class obj_ghost_bullet final : public BulletBody {
    void on_create() override;
    void on_draw() override;
    void show() { visible = true; }
    void hit(obj_ghost_zombie& zombie);

    Alarm showing{this, &obj_ghost_bullet::show};
};

/// A launcher round as a joiner shows it. The real one flies on the host.
class obj_ghost_nade final : public Prop, public ShotOwner {
public:
    obj_ghost_nade() : Prop(3), ShotOwner{.shooter = Shooter::look_alike, .sent = true} {}

private:
    void on_create() override;
    void on_step() override;
    void hit_solid();
    void burst_soon() { bursting.set(1); }
    void burst();

    Alarm bursting{this, &obj_ghost_nade::burst};
};

/// Another player's bait as a joiner shows it.
class obj_ghost_meat final : public Bait {};

/// An explosion as a joiner shows it. It can hurt no one but the player whose it is.
class obj_ghost_xplosion final : public Entity, public ShotOwner {
    void on_create() override;
    void on_animation_end() override { destroy(); }
    void strike();

    Alarm striking{this, &obj_ghost_xplosion::strike};
};

/// The unseen cut of a remote player's katana or chainsaw. It hurts real zombies, so it counts on the host.
class obj_ghost_melee final : public Entity {
public:
    int mp_id = 0;  ///< The roster slot of whoever swings.

private:
    void on_create() override;
    void hit(obj_zombie& zombie);
    void show_cut(const obj_zombie& zombie) const;
    void wound(obj_zombie& zombie) const;
    void end() { destroy(); }

    bool canhit = true;  ///< It has touched no zombie yet.

    Alarm lifetime{this, &obj_ghost_melee::end};
};

}  // namespace vyx
