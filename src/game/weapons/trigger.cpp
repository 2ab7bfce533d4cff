// The trigger of either local player's gun: from the pull to the shot, its sound, its animation and its kick.

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {

void PlayerGun::pull_trigger() {
    if (!katana_out()) {
        if (canshoot) fire();
    } else if (image_index == 0) {
        swing_katana(scr_delta_ext(quickened(melee::swing_speed)));
        vibrate(Haptic::swing);
    }
}

void PlayerGun::fire() {
    begin_pull();
    if (weapon.base() == Weapon::chainsaw) {
        bul[weapon] = 1;  // It never runs dry.
        start_sawing();
    }
    if (bul[weapon] == 0) return;

    const Shot shot = next_shot();
    release(shot);
    sound_shot(shot);
    spend_rounds(shot);
    canshoot = shot.projectile == Projectile::flame;  // The jet flows for as long as the trigger is held.
    animate_shot(shot);
    recoil(shot);
}

/// The jet's roar plays on rather than start again, and falls silent while the Flamer reloads.
void PlayerGun::sound_shot(const Shot& shot) const {
    const bool jet = shot.projectile == Projectile::flame;
    if (shot.sound != SoundId::none && !(jet && sound_playing(shot.sound))) {
        play_shot_sound(shot.sound);
        vibrate(shot.haptic);
    }
    if (jet && showing_reload()) stop_sound(shot.sound);
    if (shot.projectile == Projectile::blade_and_pellets) play_shot_sound(snd_shotgun);
}

}  // namespace vyx
