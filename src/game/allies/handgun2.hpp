#pragma once

#include "game/weapons/player_gun.hpp"

namespace vyx {

class obj_zombie;

/// Player 2's gun. Unlike player 1's it is re-armed only by the end of an animation, and its animations
/// gather speed as they run.
class obj_handgun2 final : public PlayerGun {
public:
    /// The second pad's aim and trigger. Player 2 runs it, ahead of the gun's own step.
    void scr_p2_shoot();

private:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void prepare_bullet(obj_bullet& bullet, const Shot& shot) override;
    void prepare_burst_bullet(obj_bullet& bullet) override;

    void turn_toward(double angle);
    void work_pump();
    void pull_trigger();
    void fire();
    void release(const Shot& shot);
    void sound_shot(const Shot& shot) const;
    void recoil(const Shot& shot) const;
    void unleash_dom() const;
    void reload_if_empty();

    void cut(obj_zombie& zombie);
    double contact_damage() const;

    Alarm reload_check{this, &obj_handgun2::reload_if_empty, 3};
};

}  // namespace vyx
