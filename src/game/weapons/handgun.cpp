/*
 * Runs player 1's gun: what it starts and respawns with, and the order of its work in a frame. It
 * ties itself to the player, trying again at the start of each step while it has no holder. A step
 * reads the keys, then brings icons, reload, counts and pump up to date, and only with play input
 * accepted goes on to the trigger and the chainsaw.
 */
#include "game/weapons/handgun.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/core/unlocks.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/explosives.hpp"
#include "game/world/pickups.hpp"

namespace vyx {

namespace {

constexpr int meatman_baits = 10;
constexpr int respawn_reserve = 49;
constexpr double new_weapon_tilt = 32;
constexpr double rocket_loading_speed = 0.4;
constexpr double dom_damage = 500;
constexpr double upgraded_dom_damage = 800;

/// A DesertEagle from the stock is spent even where the chainsaw's perk overrules it.
Weapon take_start_weapon() {
    // In a challenge the test stops before use_stock, so nothing is taken from the stock. The
    // perk's chainsaw comes before the challenge's shotgun.
    const bool desert_eagle = !in_challenge() && use_stock(Item::desert_eagle);
    if (scr_use_perk(Perk::lumberjack)) return Weapon::chainsaw;
    if (in_challenge()) return Weapon::shotgun;
    return desert_eagle ? Weapon::deagle : Weapon::pistol;
}

}  // namespace

void obj_handgun::on_create() {
    PlayerGun::on_create();
    depth = depths::player_gun;
    // The icons are noted before start_with, so that a change it makes to them is presented by
    // show_new_weapon like any new weapon.
    last_gun_ico1 = gun_ico1;
    last_gun_ico2 = gun_ico2;
    start_with(take_start_weapon());
    pack_meat();
    find_holder();
    start_refill.set(1);
    on_collision(&obj_handgun::cut);
    on_collision(&obj_handgun::cut_look_alike);
}

void obj_handgun::find_holder() {
    if (auto* player1 = find<obj_player>()) {
        holder = player1;
        player1->mygun = this;
    }
}

void obj_handgun::reset_for_respawn() {
    // The weapon comes first, because the icon, the magazine and the reserve below are all looked
    // up by it.
    weapon = slot1 = Weapon::pistol;
    slot2 = Weapon::none;
    usedslot = last_slot = Slot::first;
    gun_ico1 = info().icon;
    bul[weapon] = magazine_of(weapon);
    clip[weapon] = respawn_reserve;
    grenades = full_grenades();
    meat_peace = item_meats = 0;
    melee_attack = false;
    // A burst still running would fire on after the respawn. finish_reload then stops the
    // animation, which cancel_burst leaves as it is.
    cancel_burst();
    finish_reload();
}

// --- Meat ---

void obj_handgun::pack_meat() {
    if (in_challenge()) return;
    item_meats = stock(Item::rotten_meat);
    meat_peace = item_meats + (scr_use_perk(Perk::meatman) ? meatman_baits : 0);
}

/// Baits that came for free are used up before the stock is.
void obj_handgun::on_meat_dropped() {
    // With 3 in stock and 10 free baits, `meat_peace` starts at 13, and the stock is left alone
    // until that has come down to 3. use_stock is tested last, so it spends only when the rest
    // holds.
    if (item_meats > 0 && stock(Item::rotten_meat) >= meat_peace && use_stock(Item::rotten_meat))
        --item_meats;
}

// --- A frame ---

void obj_handgun::on_begin_step() {
    if (!holder) find_holder();
    PlayerGun::on_begin_step();
}

void obj_handgun::on_input() {
    if (mouse_released(MouseButton::left)) release_trigger();
    if (mouse_pressed(MouseButton::right) && global().platform == Platform::desktop &&
        !global().ask_question) {
        arm_throw();
        release_throw(throw_speed * scr_delta_time());
    }
}

void obj_handgun::release_trigger() {
    melee_attack = false;
    stop_sound(snd_chainsaw_cut);
    stop_sound(snd_flamethower);
    if (sprite_index == spr_flamethower) stop_animation();
}

void obj_handgun::on_step() {
    read_keys();
    show_new_weapon();
    hold_animation(scr_check_pause());
    scr_gun_ico(*this);
    scr_ammo_roof(*this);
    reload_if_empty();
    refresh_counts();
    eject_spent_shells();
    visible = !dying();
    work_pump();
    read_pad_buttons(player1_pad());
    if (global().platform == Platform::touch) image_angle = round_even(image_angle);
    limit_heavy_aim();
    // Everything above also runs while play input is refused, so reloads, icons and the pump do
    // not depend on it.
    if (!accepts_play_input()) return;

    shooty = trigger_held();
    if (shooty) pull_trigger();
    fire_second_uzi_round();
    run_chainsaw();
}

void obj_handgun::read_keys() {
    const auto* counter = find<obj_level_counter>();
    if (!counter) return;
    if (key_pressed(counter->meat_key)) drop_meat();
    if (!accepts_play_input()) return;
    if (key_pressed(counter->primary_key)) scr_change_weapon_slot1(*this);
    if (key_pressed(counter->secondary_key)) scr_change_weapon_slot2(*this);
    if (key_pressed(counter->melee_key)) select_melee();
}

void obj_handgun::show_new_weapon() {
    if (gun_ico1 == last_gun_ico1 && gun_ico2 == last_gun_ico2) return;
    show_prize(gun_ico2 != last_gun_ico2 ? gun_ico2 : gun_ico1, 0, new_weapon_tilt);
    last_gun_ico1 = gun_ico1;
    last_gun_ico2 = gun_ico2;
}

void obj_handgun::reload_if_empty() {
    if (clip[weapon] <= 0) return;
    const bool waits_for_rounds = bul[weapon] <= 0 && idle();
    // This is read before start_reload, so a sprite set there cannot change the test below. Once
    // the launcher's loading animation runs the gun is no longer idle, and this flag keeps that
    // animation going.
    const bool shows_empty_launcher = sprite_index == spr_rpg_empty;
    if (waits_for_rounds && (image_index == 0 || shows_empty_launcher)) {
        canshoot = false;
        start_reload(weapon.base());
    }
    if (weapon.base() == Weapon::rpg && !katana_out() && (waits_for_rounds || shows_empty_launcher)) {
        sprite_index = spr_rpg_empty;
        image_speed = rocket_loading_speed;
    }
}

void obj_handgun::work_pump() {
    if (!take_pump_click()) return;
    const bool explosive = weapon.upgraded() || bullet_upgrade() == BulletUpgrade::explosive_casings;
    // While an upgraded shell exists, even a pump that could throw out an explosive casing throws
    // an ordinary one.
    eject_casing(position(),
                 explosive && !exists<obj_upgraded_shell>() ? Casing::explosive : Casing::shotgun);
    scr_gunsound(snd_shotgun_reload);
}

bool obj_handgun::too_heavy_to_raise() const {
    return PlayerGun::too_heavy_to_raise() || weapon == Weapon::rpg || weapon == Weapon::dom;
}

/// A joiner's blast strikes on the host, which sends the flash back.
void obj_handgun::unleash_dom() const {
    // A joiner only announces; it takes no hp and shows no flash of its own here.
    if (!is_joiner()) {
        show_dom_flash();
        damage_all_zombies(weapon.upgraded() ? upgraded_dom_damage : dom_damage);
    }
    announce(wire::BigGunFlash{.sender = global().mp_id, .owner = global().mp_id});
}

}  // namespace vyx
