#pragma once

#include "game/weapons/player_gun.hpp"

namespace vyx {

class obj_ghost_zombie;
class obj_zombie;

/// Player 1's gun. It finds its holder by itself, whichever of the two is created first.
class obj_handgun final : public PlayerGun {
public:
    int item_meats = 0;  ///< How many of the baits in hand come from the profile's stock.
    int axe_kills = 0;   ///< With the katana, in this game.
    int saw_kills = 0;

    /// Back to the pistol and two grenades, for a return to a multiplayer game.
    void reset_for_respawn();

private:
    void on_create() override;
    void on_room_start() override { find_holder(); }
    void on_begin_step() override;
    void on_input() override;
    void on_step() override;

    void find_holder();
    void pack_meat();
    void fill_up() { scr_max_ammo(); }
    void read_keys();
    void show_new_weapon();
    void reload_if_empty();
    void work_pump();
    void release_trigger();
    void unleash_dom() const override;
    bool too_heavy_to_raise() const override;
    void on_meat_dropped() override;

    // Firing: handgun_fire.cpp.
    bool trigger_held() const;
    void begin_pull() override;
    Shot next_shot() const override;
    void play_shot_sound(SoundId sound) const override;
    void vibrate(Haptic haptic) const override;
    void animate_shot(const Shot& shot) override;
    double quickened(double speed) const override;
    void recoil(const Shot& shot) const override;
    void fire_second_uzi_round();
    void rearm();
    void prepare_bullet(obj_bullet& bullet, const Shot& shot) override;
    void on_burst_end() override;
    void eject(Casing casing) override;

    // Cutting: handgun_cuts.cpp.
    void cut_look_alike(obj_ghost_zombie& zombie);
    double contact_damage(const obj_zombie& zombie) const override;
    void on_melee_kill(obj_zombie& zombie) override;
    void check_melee_trophies() const;

    SpriteId last_gun_ico1 = SpriteId::none;  ///< The icons of a step ago.
    SpriteId last_gun_ico2 = SpriteId::none;

    Alarm start_refill{this, &obj_handgun::fill_up, 1};
    Alarm rearming{this, &obj_handgun::rearm, 5};
};

}  // namespace vyx
