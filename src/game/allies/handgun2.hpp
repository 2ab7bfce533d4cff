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
    void prepare_bullet(obj_bullet& bullet, const Shot& shot) override;
    void prepare_burst_bullet(obj_bullet& bullet) override;

    void turn_toward(double angle);
    void work_pump();
    void begin_pull() override;
    Shot next_shot() const override;
    void release(const Shot& shot) override;
    void play_shot_sound(SoundId sound) const override;
    void animate_shot(const Shot& shot) override;
    void recoil(const Shot& shot) const override;
    void unleash_dom() const override;
    void reload_if_empty();
    void pace_next_shell() override;

    double first_cut_bonus(const obj_zombie& zombie) const override;
    void on_contact() override;
    double contact_damage(const obj_zombie& zombie) const override;

    Alarm reload_check{this, &obj_handgun2::reload_if_empty, 3};
};

}  // namespace vyx
