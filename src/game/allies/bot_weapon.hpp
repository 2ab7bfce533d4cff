#pragma once

#include "game/weapons/gun.hpp"

namespace vyx {

/// A bot's gun. It aims and fires by itself, and never runs out of reserves.
class obj_bot_weapon final : public Gun {
public:
    int goodnes = 3;       ///< How highly its bot rates the weapon.
    Handle<Entity> enemy;  ///< What its bot watches. Player 1 is aimed at, but never shot.
    bool shoot = false;    ///< Its bot sees the enemy.

    /// Swaps the weapon for another, with that many rounds in it.
    void take(Weapon new_weapon, int rounds);

private:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void prepare_bullet(obj_bullet& bullet, const Shot& shot) override;
    void prepare_burst_bullet(obj_bullet& bullet) override;

    void work_pump();
    void aim_and_fire();
    void scr_ai_shoot();
    void keep_reloading();
    void load_shell();
    bool misfired() const;

    bool ammo_shot = false;  ///< A shot has left since an animation last ended.

    Alarm reloading{this, &obj_bot_weapon::keep_reloading, 0};
};

}  // namespace vyx
