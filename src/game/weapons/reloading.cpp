// How a player's gun starts a reload, and what it does when one of its animations ends.

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/player/player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/power_ups.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/flame.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {

namespace {

constexpr double fastest_custom_reload = 2.2;
constexpr double rifle_speed_gain = 0.15;

void play_reload_sound(WeaponCode code) {
    const Reload& reload = weapon_info(code.base()).reload;
    const SoundId sound = code == WeaponCode{Weapon::m60, true} ? snd_freedom : reload.sound;
    // Unless the weapon's data lets the sound overlap, one that still plays is not started again.
    if (sound != SoundId::none && (reload.sound_overlaps || !sound_playing(sound))) scr_gunsound(sound);
}

bool is_pump_action(Weapon weapon) {
    return weapon == Weapon::shotgun || weapon == Weapon::spas;
}

}  // namespace

double customised_reload_speed(Weapon weapon) {
    const double level = scr_custom_weapons(weapon, Track::reload_speed);
    // Level 5 doubles the weapon's own speed, up to the cap: 0.8 becomes 1.6, but 1.2 would be 2.4
    // and is held at 2.2.
    return std::min(weapon_info(weapon).reload.speed * (1 + level / 5), fastest_custom_reload);
}

// --- The start ---

void scr_reload_pressed(PlayerGun& gun) {
    gun.start_reload(gun.weapon);
}

void PlayerGun::start_reload(WeaponCode code) {
    // Refusals come before any change to the gun, so a reload that is turned down leaves no flag,
    // sound or picture behind.
    if (dying() || !idle() || katana_out()) return;
    if (code.base() == Weapon::blade_shotgun) trace("yuppendaalen");
    if (!wants_reload(code)) return;

    if (info().reload.holds_fire) reload = true;
    play_reload_sound(code);
    sprite_index = reload_sprite();
    image_speed = scr_delta_ext(customised_reload_speed(code.base()) + handling_bonus(find<obj_player>()));
    if (bullet_upgrade() == BulletUpgrade::reload_fire) light_floor_fire(position());
}

bool PlayerGun::wants_reload(WeaponCode code) const {
    // `clip` is the reserve and `bul` what is loaded. With nothing in reserve no weapon reloads.
    if (info().reload.sprite == SpriteId::none || clip[code] == 0) return false;
    switch (code.base()) {
        case Weapon::raygun: return true;
        // An overfull magazine does not count here, while the `!=` further down lets it reload.
        case Weapon::megu: return bul[code] < magazine_of(code);
        // Exactly one shot must be gone: a full magazine does not qualify, nor one with more
        // missing.
        case Weapon::lupara: return bul[code] == magazine_of(code) - info().shot.rounds;
        // clang-format off
        case Weapon::none: case Weapon::pistol: case Weapon::uzi: case Weapon::minigun: case Weapon::shotgun:
        case Weapon::chainsaw: case Weapon::rifle: case Weapon::m32: case Weapon::flamer: case Weapon::ak47:
        case Weapon::rpg: case Weapon::spas: case Weapon::bg: case Weapon::rpk: case Weapon::mp5:
        case Weapon::aug: case Weapon::blade_shotgun: case Weapon::db_shotgun: case Weapon::deagle:
        case Weapon::famas: case Weapon::awp: case Weapon::crossbow: case Weapon::p90:
        case Weapon::ggg_gannon: case Weapon::dom: case Weapon::thompson: case Weapon::winchester:
        case Weapon::murphy: case Weapon::m60: return bul[code] != magazine_of(code);
            // clang-format on
    }
    // The switch names every weapon, so this is reached only by a number outside the enum.
    return false;
}

SpriteId PlayerGun::reload_sprite() const {
    const auto* player1 = find<obj_player>();
    const bool two_pistols = weapon.base() == Weapon::pistol && player1 && player1->dual_wield;
    return two_pistols ? spr_dual_handgun_reload : info().reload.sprite;
}

// --- The end ---

void PlayerGun::on_animation_end() {
    // A pause holds back the result, not the picture: no round moves, but the animation is still
    // stopped or paced.
    if (!scr_check_pause()) {
        if (sprite_index == spr_dom) unleash_dom();
        complete_animation();
    }
    if (is_shell_by_shell_reload(sprite_index)) {
        pace_next_shell();
    } else {
        stop_animation();
    }
}

void PlayerGun::complete_animation() {
    // The first match decides, and what none of the tests claims counts as a shot.
    if (is_katana_sprite(sprite_index)) {
        end_swing();
    } else if (throwing()) {
        let_grenade_go();
    } else if (sprite_index == spr_rpg || sprite_index == spr_rpg_empty) {
        load_rocket();
    } else if (is_shell_by_shell_reload(sprite_index)) {
        load_shell();
    } else if (showing_reload()) {
        complete_reload();
    } else {
        complete_shot();
    }

    if (weapon.base() == Weapon::chainsaw) {
        if (!shooty) melee_attack = false;
    } else if (reload) {
        restart_interrupted_reload();
    } else {
        stop_animation();
        canclick = true;
    }
    // Comes last, since the steps above book their rounds under the weapon whose animation has
    // ended.
    if (!katana_out()) weapon = slot_in_use();
}

void PlayerGun::complete_reload() {
    const int missing = magazine_of(weapon) - bul[weapon];
    if (weapon.base() == Weapon::raygun) {
        --clip[weapon];  // One cell fills it.
        bul[weapon] += missing;
    } else {
        // With a magazine of 30, 12 loaded and 10 in reserve, 18 are missing but 10 move: 22 and
        // 0. A surplus goes back: 35 loaded gives -5, so the reserve gains 5.
        const int loaded = std::min(missing, clip[weapon]);
        clip[weapon] -= loaded;
        bul[weapon] += loaded;
    }
    if (weapon.base() == Weapon::rifle) rifle_speed = 0;
    if (weapon.base() == Weapon::dom) scr_player_talk_choose(snd_voice_dom_reload, 2);
    db_click = true;
    finish_reload();
}

void PlayerGun::load_shell() {
    const auto has_more_to_load = [this] { return bul[weapon] < magazine_of(weapon) && clip[weapon] > 0; };
    if (has_more_to_load()) {
        --clip[weapon];
        ++bul[weapon];
        scr_sound_play(is_pump_action(weapon.base()) ? snd_shotgun_reload : snd_lever_load);
    }
    // Asked again with the new counts. From 6 of 8 with 5 in reserve, the first run leaves 7 and
    // goes on, the second reaches 8 and finishes.
    if (!has_more_to_load()) {
        finish_reload();
    } else if (info().reload.resume_frame > 0) {
        image_index = info().reload.resume_frame;
    }
}

void PlayerGun::load_rocket() {
    if (clip[Weapon::rpg] == 0) {
        sprite_index = spr_rpg_empty;
        stop_animation();
        return;
    }
    --clip[Weapon::rpg];
    bul[Weapon::rpg] = 1;
    finish_reload();
}

void PlayerGun::complete_shot() {
    // Compares the whole code, so the plain rifle gains nothing; four shots add 0.6, and a reload
    // takes it back to 0.
    if (weapon == WeaponCode{Weapon::rifle, true}) rifle_speed += rifle_speed_gain;

    // A shot leaves no magazine full: a shop has filled this one meanwhile, and it is loaded afresh.
    if (is_pump_action(weapon.base()) && bul[weapon] == magazine_of(weapon) && clip[weapon] > 0) {
        bul[weapon] = 0;
        canshoot = false;
    }
}

/// A shop has replaced the weapon in the middle of a reload.
void PlayerGun::restart_interrupted_reload() {
    // With no reserve the magazine must keep its rounds, as nothing could replace them.
    if (!info().reload.starts_over || clip[weapon] <= 0) return;
    sprite_index = info().sprite;
    melee_attack = false;
    bul[weapon] = 0;
}

/// A reload that was cut short, and that the gun will not take up again by itself, must not hold the fire.
void PlayerGun::drop_stale_reload() {
    if (!reload || !idle() || animation_parked()) return;
    // An empty magazine with a reserve keeps its flag, because that reload is still to come.
    if (bul[weapon] <= 0 && wants_reload(weapon.base())) return;
    // Left up, the reload's picture would let the next animation end pass for a finished reload
    // and load rounds.
    if (showing_reload()) sprite_index = resting_sprite();
    make_ready();
}

}  // namespace vyx
