/*
 * Machines do their business while being drawn: the step decides whether one is visible, and the
 * draw for view 0 calls `serve`, which shows the prompt, reads the use key and takes the money.
 * Each `serve` makes its checks before it calls `pay`, so a refused sale costs nothing. An upgrade
 * rewrites the weapon code in the buyer's gun, while a power-up is put down beside its machine to
 * be picked up.
 */
#include "game/world/machines.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/player/player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/world/fixture.hpp"
#include "game/world/pickups.hpp"
#include "game/world/weapon_grant.hpp"

namespace vyx {
namespace {

constexpr int upgrade_price = 1500;
constexpr int power_up_price = 500;
constexpr int power_up_round = 20;
constexpr Vec2 power_up_outlet{27, -32};
constexpr std::array power_ups_on_sale{PowerUp::shield, PowerUp::adrenaline, PowerUp::max_ammo, PowerUp::cash,
                                       PowerUp::healing};

/// The banner has room to spell out, or to shout, what the HUD's list does not.
std::string_view upgrade_name(Weapon weapon) {
    // There is no default, so a compiler that checks enum switches can point out a newly added
    // weapon. The return at the end serves only values outside the enum.
    switch (weapon) {
        case Weapon::minigun: return "MiniDeathBringer";
        case Weapon::spas: return "AS-Freezer";
        case Weapon::winchester: return "LOOSCHESTHEIR";
        case Weapon::lupara: return "QUADEATH";
        case Weapon::murphy: return "MURPHIEST";
        case Weapon::m60: return "FREEDOM";
        case Weapon::raygun:
        case Weapon::blade_shotgun: return "Nameless";
        // clang-format off
        case Weapon::none: case Weapon::pistol: case Weapon::uzi: case Weapon::shotgun:
        case Weapon::chainsaw: case Weapon::rifle: case Weapon::m32: case Weapon::flamer: case Weapon::ak47:
        case Weapon::rpg: case Weapon::bg: case Weapon::rpk: case Weapon::mp5: case Weapon::aug:
        case Weapon::db_shotgun: case Weapon::deagle: case Weapon::famas: case Weapon::megu:
        case Weapon::awp: case Weapon::crossbow: case Weapon::p90: case Weapon::ggg_gannon: case Weapon::dom:
        case Weapon::thompson: return weapon_info(weapon).upgraded_name;
            // clang-format on
    }
    return weapon_info(weapon).upgraded_name;
}

bool can_upgrade(const PlayerGun* gun) {
    // This accepts a null gun. A drawn katana is refused, since `upgrade` would change the gun's
    // slot and not the blade.
    return gun && !gun->weapon.upgraded() && !gun->katana_out();
}

/// The chainsaw's upgrade stays with the gun: it lengthens a saw in the other slot too, and one bought later.
void upgrade_saw(PlayerGun& gun) {
    for (WeaponCode* slot : {&gun.slot1, &gun.slot2}) {
        if (slot->base() == Weapon::chainsaw) *slot = slot->with_upgrade();
    }
    gun.saw_upgrade_kept = true;
    gun.sprite_index = spr_chainsaw_upgrade;
    gun.bloody = true;
}

void upgrade(PlayerGun& gun) {
    // The weapon in hand is held twice, in `weapon` and in its slot, and both must change
    // together. The base weapon has to survive `with_upgrade`, as the next line still looks for
    // the chainsaw.
    gun.weapon = gun.slot_in_use() = gun.weapon.with_upgrade();
    if (gun.weapon.base() == Weapon::chainsaw) upgrade_saw(gun);
}

}  // namespace

void VendingMachine::on_create() {
    depth = depths::fixture;
    if (in_challenge()) destroy();
}

void VendingMachine::on_step() {
    visible = scr_deactivate_drawing(*this);
}

void VendingMachine::on_draw() {
    draw_self();
    // Serving in view 0 alone keeps one press from being handled again for every other view.
    if (current_view() == 0 && !downed_ally_on(*this)) serve();
}

void obj_upgrade_machine::on_create() {
    sprite_index = spr_upgrade_machine;
    VendingMachine::on_create();
}

void obj_upgrade_machine::serve() {
    bool has_work = false;
    // The prompt stands over the upgraded chainsaw too, which the machine then refuses.
    for (const LocalPlayer& player : each<LocalPlayer>()) {
        if (!within_reach(&player, *this) || !player.gun() || player.gun()->weapon.upgraded_gun()) continue;
        show_prompt(player, priced(upgrade_price, "Click to upgrade"));
        // One player with something to upgrade is enough; if nobody in reach has, the use key is
        // not even asked for.
        has_work |= can_upgrade(player.gun());
    }
    LocalPlayer* buyer = has_work ? scr_use(*this) : nullptr;
    // The one who pressed may not be the one who had work for the machine, so the gun is checked
    // again. `pay` stands last because it takes the money.
    if (!buyer || !can_upgrade(buyer->gun()) || !buyer->pay(upgrade_price)) return;

    upgrade(*buyer->gun());
    scr_max_ammo();
    scr_sound_play(snd_buy);
    remark_on_new_weapon();
    show_weapon_banner(*buyer, upgrade_name(buyer->gun()->weapon.base()));
}

void obj_random_machine::on_create() {
    sprite_index = spr_random_machine;
    image_speed = 0.2 * scr_delta_time();
    VendingMachine::on_create();
}

void obj_random_machine::serve() {
    auto* player = find<obj_player>();
    // From here on `player` is dereferenced, so a missing player has to be turned away by this
    // test.
    if (!within_reach(player, *this)) return;
    const bool unlocked = global().level >= power_up_round;
    show_prompt(*player, unlocked ? priced(power_up_price, "Click for powerup") : "Unlocked in#round 20");

    const Vec2 outlet = position() + power_up_outlet;
    // `in_debug` gets past the round limit but not the price.
    if (!scr_use_by(*player, *this) || !(unlocked || player->in_debug)) return;
    // A power-up still lying at the outlet blocks the sale, and it is looked for before paying.
    // For a machine at (100, 200) the outlet is (127, 168).
    if (!at_point<obj_pickup_powerup>(outlet) && player->pay(power_up_price)) {
        place_power_up(outlet, one_of(power_ups_on_sale));
    }
}

}  // namespace vyx
