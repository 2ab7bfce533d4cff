#pragma once

#include <string_view>

#include "game/weapons/gun.hpp"
#include "game/weapons/saw_engine.hpp"

namespace vyx {

class LocalPlayer;
class obj_zombie;

/// Of the throwing animation, at 30 frames a second.
inline constexpr double throw_speed = 0.5;

/// What the katana and the chainsaw of either local player do to a zombie.
namespace melee {
inline constexpr double first_contact_damage = 0.5;  ///< Once a swing, on top of the rest.
// For each frame of contact, at 30 frames a second.
inline constexpr double steroids_damage = 0.3;
inline constexpr double m32_damage = 1;     ///< The katana drawn in place of the M32.
inline constexpr double swing_speed = 0.9;  ///< Of the katana's animation, at 30 frames a second.
// What a kill with either pays.
inline constexpr int kill_xp = 3;
inline constexpr int kill_money = 5;
}  // namespace melee

/// What a player has in hand.
enum class Slot { first = 1, second = 2, melee = 3 };

/// A local player's gun: two slots, a katana, reserves, grenades and baits. It follows its holder's hand.
class PlayerGun : public Gun {
public:
    WeaponCode slot1 = Weapon::pistol;
    WeaponCode slot2;
    Slot usedslot = Slot::first;
    Slot last_slot = Slot::first;  ///< The gun slot from which the katana was drawn.
    Ammunition clip;               ///< In reserve.
    int grenades = 2;
    int meat_peace = 0;   ///< Baits in hand.
    bool shooty = false;  ///< The trigger is held, and firing is allowed.

    bool bloody = false;            ///< The chainsaw has cut.
    bool saw_upgrade_kept = false;  ///< A chainsaw of this gun was upgraded, and so is every later one.

    // For the HUD, refreshed every step.
    int cur_w_bul = 0;    ///< The magazine of the weapon in hand,
    int cur_w_clip = 0;   ///< and its reserve.
    bool noammo = false;  ///< Both are empty, and the weapon needs them.
    SpriteId gun_ico1 = SpriteId::none;
    SpriteId gun_ico2 = SpriteId::none;
    std::string_view gun_name1;
    std::string_view gun_name2;

    LocalPlayer* player() const;

    bool katana_out() const { return usedslot == Slot::melee; }

    /// Whether either slot holds exactly this.
    bool holds(WeaponCode code) const { return slot1 == code || slot2 == code; }

    /// Whether either slot holds it, plain or upgraded.
    bool holds_any(Weapon weapon) const { return slot1.base() == weapon || slot2.base() == weapon; }

    /// The form in which a weapon comes into a slot: upgraded if a slot holds it so, or if it is the chainsaw
    /// of a gun whose saw has been upgraded.
    WeaponCode form_of(Weapon weapon) const {
        return {weapon, holds({weapon, true}) || (weapon == Weapon::chainsaw && saw_upgrade_kept)};
    }

    /// The gun slot in use, or the one from which the katana was drawn.
    WeaponCode& slot_in_use() { return (katana_out() ? last_slot : usedslot) == Slot::first ? slot1 : slot2; }

    /// Draws the katana, if the gun is idle.
    void select_melee();

    /// Whether a grenade is in the hand, armed or being thrown.
    bool throwing() const;

    /// Takes a grenade in hand, if there is one, the gun is idle and none is in hand yet.
    void arm_throw();

    /// Throws an armed grenade along the aim, its animation running at `speed`.
    void release_throw(double speed);

    /// Drops a bait at the holder's feet, if there is one.
    void drop_meat();

    /// The weapon in hand as it looks at rest.
    SpriteId resting_sprite() const;

    /// The chainsaw as it looks now: clean, bloody or upgraded.
    SpriteId saw_sprite() const;

protected:
    bool melee_attack = false;  ///< The katana or the chainsaw is cutting.
    bool melee_canhit = true;   ///< The swing's first contact is still to come.
    double rifle_speed = 0;     ///< What the upgraded Rifle has gained since its last reload.

    void on_create() override;
    void on_begin_step() override;
    void on_end_step() override;
    void on_destroy() override { saw.silence(); }
    void on_room_end() override { saw.silence(); }

    // The core that both local players' guns share. Each gun's own step calls `pull_trigger`, and the hooks
    // further down are where the two differ.

    /// A swing of the katana, or a shot of the gun in hand if it is ready.
    void pull_trigger();

    /// A frame of a cut's contact with a zombie: hurts it, and pays for its death once.
    void cut(obj_zombie& zombie);

    /// Completes what the animation did, unless a dialog holds the game; then stops it, unless it is a reload
    /// that loads shell by shell.
    void on_animation_end() override;

    /// What a pull does before it looks at the magazine.
    virtual void begin_pull() = 0;

    /// The shot of the weapon in hand, as this gun fires it.
    virtual Shot next_shot() const = 0;

    /// Makes the shot's projectiles.
    virtual void release(const Shot& shot) { launch(shot); }

    virtual void play_shot_sound(SoundId sound) const = 0;

    /// A shake of the holder's pad.
    virtual void vibrate(Haptic /*haptic*/) const {}

    /// An animation's speed, at 30 frames a second, as the holder's handling raises it.
    virtual double quickened(double speed) const { return speed; }

    /// Starts the firing animation, whose length is the rate of fire.
    virtual void animate_shot(const Shot& shot) = 0;

    /// Shakes the holder's view.
    virtual void recoil(const Shot& shot) const = 0;

    /// The D.O.M.'s blast, at the end of its firing animation.
    virtual void unleash_dom() const = 0;

    /// The next pass of a reload that loads shell by shell.
    virtual void pace_next_shell() {}

    /// What a swing's first contact adds for the damage power-up.
    virtual double first_cut_bonus(const obj_zombie& zombie) const;

    /// What each frame of contact takes from the zombie.
    virtual double contact_damage(const obj_zombie& zombie) const = 0;

    /// Whatever else a frame of contact does.
    virtual void on_contact() {}

    /// What a melee kill counts besides its experience, the lifetime kill and the cash.
    virtual void on_melee_kill(obj_zombie& /*zombie*/) {}

    /// Puts the first weapon in hand, a cheat's in the second slot, and gives the start ammunition.
    void start_with(Weapon first);

    /// Whether the holder is down with allies about, which hides the gun.
    bool dying() const;

    /// Whether the holder and the gun are fit to fire: standing, not reviving, and shown.
    bool holder_can_fire() const;

    /// Reload, switch, katana, grenade and bait, from the pad in that slot.
    void read_pad_buttons(int pad);

    /// Refreshes the HUD's counts and `noammo`, tops up the Shotgun in CHALLENGE, and shows an RPG that has
    /// fired its last rocket as empty.
    void refresh_counts();

    /// Throws out the spent shells of a double-barrel once, when it breaks open.
    void eject_spent_shells();

    /// Keeps a weapon that is `too_heavy_to_raise` from pointing upward.
    void limit_heavy_aim();
    virtual bool too_heavy_to_raise() const;

    /// A bait is about to leave the hand.
    virtual void on_meat_dropped() {}

    /// Starts the reload that `code` has, if its magazine and reserve call for one.
    void start_reload(WeaponCode code);

    /// Loads the RPG from the reserve, or shows it empty.
    void load_rocket();

    /// The end of an animation: completes a reload, loads a shell or a rocket, lets a grenade go, ends a
    /// swing. The D.O.M.'s blast and the final stop of the animation are the caller's.
    void complete_animation();

    /// Starts a swing of the katana, its animation running at `speed`.
    void swing_katana(double speed);

    /// The chainsaw's pull of the trigger.
    void start_sawing();

    /// Starts, loops and stops this gun's chainsaw sounds and its animation. Call it last in a step.
    void run_chainsaw();

    /// Whether the chainsaw is the weapon at work, and not the katana.
    bool sawing() const;

    /// Whether a cut is under way, with no wall between the gun and the victim that it touches.
    bool cut_reaches(const Entity& victim) const;

    /// The bloody blade, the sound and the spray of a cut. True if it was the swing's first contact.
    bool show_cut(const Entity& victim);

    /// What the holder's melee skill adds to each frame of a cut, at any frame rate.
    double skill_cut_damage() const;

    // These sign the bullet as a local player's, fired from this gun, and give it the muzzle's spread.
    void prepare_bullet(obj_bullet& bullet, const Shot& shot) override;
    void prepare_burst_bullet(obj_bullet& bullet) override;

    void eject(Casing casing) override;

private:
    friend void scr_change_weapon_slot1(PlayerGun& gun);
    friend void scr_change_weapon_slot2(PlayerGun& gun);
    friend void scr_reload_pressed(PlayerGun& gun);

    void switch_to(Slot slot);
    void switch_to_other_slot();
    void show_spent_launcher();
    void sign_bullet(obj_bullet& bullet);
    void let_grenade_go();

    bool wants_reload(WeaponCode code) const;
    SpriteId reload_sprite() const;
    void complete_reload();
    void load_shell();
    void complete_shot();
    void restart_interrupted_reload();
    void drop_stale_reload();

    void fire();
    void sound_shot(const Shot& shot) const;

    void end_swing();
    void spray_cut(const Entity& victim, double min_turn, double max_turn) const;
    void count_melee_kill(obj_zombie& zombie);

    bool db_click = true;  ///< A double-barrel has yet to throw out its spent shells.
    double grenade_direction = 0;
    SpriteId last_sprite = SpriteId::none;  ///< What the hand returns to after a throw.
    SawEngine saw;
};

/// Whether that pad holds one of the two fire buttons.
bool pad_fire_held(int pad);

/// What the adrenaline power-up and the player's skill add to a gun's animation speed.
double handling_bonus(const LocalPlayer* player);

/// The speed of a weapon's reload at 30 frames a second, with the levels bought for it.
double customised_reload_speed(Weapon weapon);

/// The grenades of a full supply, with or without `Perk::more_is_better`.
int full_grenades(bool more_is_better);

/// The same by player 1's perks.
int full_grenades();

// Each of these does nothing while the gun is busy.
void scr_change_weapon_slot1(PlayerGun& gun);
void scr_change_weapon_slot2(PlayerGun& gun);
void scr_reload_pressed(PlayerGun& gun);

/// Gives a new gun its magazines, reserves and grenades.
void scr_start_ammo(PlayerGun& gun);

/// Refills the reserves and grenades of every local player.
void scr_max_ammo();

/// Cuts the reserves down to what can be carried.
void scr_ammo_roof(PlayerGun& gun);

/// Refreshes the slots' icons and names.
void scr_gun_ico(PlayerGun& gun);

/// How many icons stand for a magazine with that many rounds.
int magazine_icons(Weapon weapon, int rounds);

/// Draws the magazine of the gun in the view being drawn.
void scr_bullet_drawer();

}  // namespace vyx
