/*
 * Turns a local player's choices into changes of the gun's state: which slot is in hand, which
 * sprite shows, and whether a grenade or bait leaves it. Most actions first check that the gun is
 * idle and no dialog is up, and refuse without changing anything. A throw takes three stages that
 * share the sprite and the saved aim: arming, release, and letting go. The remaining code keeps
 * the gun at its holder's hand, refreshes the HUD counts and signs bullets.
 */
#include "game/weapons/player_gun.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/player/player.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/meat.hpp"

namespace vyx {

namespace {

constexpr double grip_setback = 2;        ///< How far behind its holder's middle a gun is held.
constexpr double heavy_limit_right = 55;  ///< A heavy weapon never points between these two angles.
constexpr double heavy_limit_left = 135;
constexpr double rocket_gone_frame = 4;
constexpr int challenge_shotgun_reserve = 60;

bool hands_are_free() {
    return !global().ask_question && !death_screen_up();
}

}  // namespace

bool pad_fire_held(int pad) {
    return pad_held(pad, PadButton::right_shoulder) || pad_held(pad, PadButton::right_trigger);
}

double handling_bonus(const LocalPlayer* player) {
    return global().adrenaline + (player ? player->skills.gun_expert / 20 : 0);
}

void PlayerGun::on_create() {
    Gun::on_create();
    gun_ico1 = gun_ico2 = weapon_info(Weapon::pistol).icon;
}

void PlayerGun::start_with(Weapon first) {
    weapon = slot1 = first;
    slot2 = global().cheat_weapon;
    sprite_index = info().sprite;
    // Comes last, when both slots are already filled.
    scr_start_ammo(*this);
}

void PlayerGun::on_begin_step() {
    drop_stale_reload();
}

void PlayerGun::on_end_step() {
    // The setback follows the facing: at a vertical scale of 1 the gun sits 2 to the left of its
    // holder's x, at -1 it sits 2 to the right.
    if (holder) move_to({holder->x - image_yscale * grip_setback, holder->y - holder->body_y});
}

LocalPlayer* PlayerGun::player() const {
    // The cast is unchecked, so the holder must be a LocalPlayer; without a holder the result is
    // null.
    return static_cast<LocalPlayer*>(holder.get());
}

bool PlayerGun::dying() const {
    return player() && player()->dyingg;
}

bool PlayerGun::holder_can_fire() const {
    return holder && holder->standing() && !holder->reviving && !dying() && visible;
}

SpriteId PlayerGun::resting_sprite() const {
    if (weapon.base() == Weapon::chainsaw) return saw_sprite();
    if (weapon.base() == Weapon::rpg && bul[weapon] == 0) return spr_rpg_empty;
    return info().sprite;
}

// --- Slots ---

void scr_change_weapon_slot1(PlayerGun& gun) {
    gun.switch_to(Slot::first);
}

void scr_change_weapon_slot2(PlayerGun& gun) {
    gun.switch_to(Slot::second);
}

void PlayerGun::switch_to(Slot slot) {
    const WeaponCode wanted = slot == Slot::first ? slot1 : slot2;
    // All tests precede the first change, so a refused switch leaves the weapon in hand as it was.
    if (global().ask_question || dying() || !idle() || wanted.empty()) return;
    usedslot = slot;
    weapon = wanted;
    sprite_index = resting_sprite();
    image_index = 0;
    melee_attack = false;
    // The chainsaw does not fire rounds, and an empty magazine has none to fire.
    canshoot = weapon.base() != Weapon::chainsaw && bul[weapon] != 0;
}

void PlayerGun::switch_to_other_slot() {
    if (katana_out()) {
        switch_to(last_slot);
    } else {
        switch_to(usedslot == Slot::first ? Slot::second : Slot::first);
    }
}

void PlayerGun::select_melee() {
    if (dying() || !idle()) return;
    // Selecting the katana twice must not record the melee slot as the one to return to.
    if (!katana_out()) last_slot = usedslot;
    usedslot = Slot::melee;
    sprite_index = spr_hit_axe;
    image_index = 0;
    melee_attack = false;
}

void PlayerGun::read_pad_buttons(int pad) {
    if (global().ask_question) return;
    if (pad_pressed(pad, PadButton::x)) scr_reload_pressed(*this);
    if (pad_pressed(pad, PadButton::y)) switch_to_other_slot();
    if (pad_pressed(pad, PadButton::b)) select_melee();
    for (const PadButton button : {PadButton::left_shoulder, PadButton::left_trigger}) {
        if (pad_pressed(pad, button)) arm_throw();
        // The press arms and the release throws, so a button let go under the death screen leaves
        // the grenade armed.
        if (pad_released(pad, button) && hands_are_free()) release_throw(throw_speed * scr_delta_time());
    }
    if (pad_pressed(pad, PadButton::right_stick)) drop_meat();
}

// --- Grenades and baits ---

bool PlayerGun::throwing() const {
    return sprite_index == spr_throw_grenade;
}

void PlayerGun::arm_throw() {
    // Arming again while a grenade is in hand would save the throwing sprite as the one to return
    // to.
    if (grenades <= 0 || !idle() || throwing() || !hands_are_free()) return;
    last_sprite = sprite_index;
    sprite_index = spr_throw_grenade;
    image_index = 0;
    melee_attack = false;
}

void PlayerGun::release_throw(double speed) {
    // A running throw is no longer idle, so a second release cannot restart it or change its
    // direction.
    if (grenades <= 0 || !idle() || !throwing()) return;
    // The aim is fixed here; turning during the animation does not bend the throw.
    grenade_direction = image_angle;
    image_speed = speed;
}

void PlayerGun::let_grenade_go() {
    // A hidden gun throws and spends nothing, but the hand still goes back to its former sprite.
    if (visible) {
        const auto* player1 = find<obj_player>();
        auto& grenade = create<obj_grenade>(position());
        grenade.set_motion(grenade_direction, hand_grenade_speed);
        grenade.molo = player1 && player1->molo;
        --grenades;
    }
    sprite_index = last_sprite;
    stop_animation();
    canshoot = true;
}

void PlayerGun::drop_meat() {
    if (meat_peace <= 0 || !holder || !hands_are_free()) return;
    // Marked as taken, so that a dropped bait cannot be picked up again.
    create<obj_meat>(holder->position()).taken = true;
    // Runs before the count goes down, so the hook still sees this bait in `meat_peace`.
    on_meat_dropped();
    --meat_peace;
}

// --- Upkeep ---

void PlayerGun::refresh_counts() {
    // Set before the copies below, so the HUD shows the topped-up reserve.
    if (in_challenge()) clip[Weapon::shotgun] = challenge_shotgun_reserve;
    cur_w_bul = bul[weapon];
    cur_w_clip = clip[weapon];
    // The chainsaw and the katana need no rounds, so neither can be out of ammunition.
    noammo = cur_w_bul == 0 && cur_w_clip == 0 && weapon.base() != Weapon::chainsaw && !katana_out();
    show_spent_launcher();
}

void PlayerGun::show_spent_launcher() {
    if (weapon.base() != Weapon::rpg || clip[weapon] != 0 || katana_out() || throwing()) return;
    // With the reserve gone, a last rocket still in the magazine keeps the normal look until the
    // animation reaches frame 4.
    if (noammo || round_even(image_index) >= rocket_gone_frame) {
        sprite_index = spr_rpg_empty;
        stop_animation();
    }
}

void PlayerGun::eject_spent_shells() {
    if (!db_click || (sprite_index != spr_DB_shotgun_reload && sprite_index != spr_sawn_off_reload)) return;
    // Cleared before the loop, so later steps throw out nothing more; a magazine of 2 ejects two
    // shells.
    db_click = false;
    for (int barrel = 0; barrel < magazine_of(weapon); ++barrel) eject(Casing::shotgun);
}

bool PlayerGun::too_heavy_to_raise() const {
    return sprite_index == spr_heavygun || weapon.base() == Weapon::chainsaw;
}

void PlayerGun::limit_heavy_aim() {
    // The limits themselves are allowed: 55 and 135 stay as they are.
    if (!too_heavy_to_raise() || image_angle <= heavy_limit_right || image_angle >= heavy_limit_left) return;
    // Snaps to the limit on the same side of straight up: 80 becomes 55, and 100 becomes 135.
    image_angle = image_angle < 90 ? heavy_limit_right : heavy_limit_left;
}

// --- Bullets ---

void PlayerGun::sign_bullet(obj_bullet& bullet) {
    bullet.shooter = Shooter::local_player;
    bullet.damage_from = this;
    // A blade keeps the exact direction it was given; every other bullet is turned by the spread.
    if (!bullet.kinds.has(BulletKind::blade)) bullet.set_direction(bullet.direction() + muzzle_spread());
}

void PlayerGun::prepare_bullet(obj_bullet& bullet, const Shot& /*shot*/) {
    sign_bullet(bullet);
}

void PlayerGun::prepare_burst_bullet(obj_bullet& bullet) {
    sign_bullet(bullet);
    bullet.wpn = weapon;
}

void PlayerGun::eject(Casing casing) {
    eject_casing(position(), casing);
}

}  // namespace vyx
