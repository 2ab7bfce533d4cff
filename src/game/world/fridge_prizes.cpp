// What comes out of the fridge.

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot_weapon.hpp"
#include "game/core/awards.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/core/unlocks.hpp"
#include "game/player/local_player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/meat.hpp"
#include "game/world/fixture.hpp"
#include "game/world/fridge.hpp"
#include "game/world/weapon_grant.hpp"

namespace vyx {
namespace {

constexpr int meats_for_trophy = 5;
constexpr int vanishings_for_trophy = 3;
constexpr int reload_priority = 30;

// clang-format off
constexpr WeaponGrant weapon_prizes[] = {
    {.weapon = Weapon::m32,        .banner = "GRENADE LAUNCHER", .magazine = 6,   .reserve = 90},
    {.weapon = Weapon::flamer,     .banner = "FLAMETHROWER",     .magazine = 300, .reserve = 900},
    {.weapon = Weapon::spas,       .banner = "AUTO-SHOTGUN",     .magazine = 10,  .reserve = 250},
    {.weapon = Weapon::bg,         .banner = "BG",               .magazine = 10,  .reserve = 15},
    {.weapon = Weapon::rpk,        .banner = "RPK",              .magazine = 150, .reserve = 300},
    {.weapon = Weapon::m60,        .banner = "M60",              .magazine = 500, .reserve = 500},
    {.weapon = Weapon::db_shotgun, .banner = "DB-SHOTGUN",       .magazine = 2,   .reserve = 50},
    {.weapon = Weapon::megu,       .banner = "MeGu",             .magazine = 1,   .reserve = 4},
    {.weapon = Weapon::awp,        .banner = "AWP-Sniper",       .magazine = 5,   .reserve = 50},
    {.weapon = Weapon::crossbow,   .banner = "CROSSBOW",         .magazine = 1,   .reserve = 15},
    {.weapon = Weapon::p90,        .banner = "P90",              .magazine = 60,  .reserve = 240},
    {.weapon = Weapon::ggg_gannon, .banner = "RiDoRiziRaruvu",   .magazine = 500, .tops_up = true},
    {.weapon = Weapon::rpg,        .banner = "RPG",              .magazine = 1,   .reserve = 14},
    {.weapon = Weapon::dom,        .banner = "D.O.M.",           .magazine = 1,   .reserve = 3},
};
// clang-format on

/// Those that are unlocked, and that the player does not carry in either form.
std::vector<WeaponGrant> weapons_for(const LocalPlayer& player) {
    // The list is rebuilt for each prize, so the odds shift with what the player carries: with
    // everything unlocked and two of the fourteen in hand, twelve weapons are left to draw from.
    std::vector<WeaponGrant> weapons;
    for (const WeaponGrant& prize : weapon_prizes) {
        const bool carried = carries_any(&player, prize.weapon);
        if (!carried && weapon_unlocked(prize.weapon)) weapons.push_back(prize);
    }
    return weapons;
}

// Scales the copy, not the table. With a factor of 2, the RPK keeps its magazine of 150 while its
// reserve goes from 300 to 600; the GGG-Gannon's magazine goes from 500 to 1000.
WeaponGrant with_ammo_bonus(WeaponGrant prize) {
    // The GGG-Gannon keeps all of its charge in the magazine.
    (prize.weapon == Weapon::ggg_gannon ? prize.magazine : prize.reserve) *= ammo_factor();
    return prize;
}

// Takes the place of the ammo bonus for the accessory fridge. The P90 comes with 30 and 120 there,
// while the table keeps 60 and 240 for the fridge in the map.
WeaponGrant from_accessory(WeaponGrant prize) {
    if (prize.weapon == Weapon::bg) prize.banner = "BGv33";
    if (prize.weapon == Weapon::p90) {
        prize.magazine = 30;
        prize.reserve = 120;
    }
    return prize;
}

void give_prize(LocalPlayer& player, const WeaponGrant& prize) {
    if (prize.weapon == Weapon::dom) scr_player_talk(snd_voice_dom, remark_delay);
    give_weapon(player, prize);
    play_click();
}

// vanish moves the fridge and leaves the bot's gun as it was; nothing_new keeps the weapon but
// still makes it ready to fire.
enum class BotPrize { vanish, nothing_new, spas, rpk };

/// A weapon that a bot gets, and how highly bots rate the fridge's prizes once it has given it.
struct BotGrant {
    Weapon weapon;
    int rounds;
    int goodnes;
};

constexpr BotGrant bot_spas{.weapon = Weapon::spas, .rounds = 10, .goodnes = 16};
constexpr BotGrant bot_rpk{.weapon = Weapon::rpk, .rounds = 150, .goodnes = 13};

BotPrize draw_bot_prize() {
    using enum BotPrize;
    // On easy the fridge never vanishes on a bot, and the three outcomes are equally likely.
    if (on_easy()) return one_of({nothing_new, spas, rpk});
    const BotPrize first = one_of({vanish, spas, rpk});
    // A first vanish is drawn again among four, which makes it rare: 1/3 times 1/4 is 1/12.
    // nothing_new also gets 1/12, and the two weapons 1/3 + 1/12 = 5/12 each.
    return first == vanish ? one_of({vanish, nothing_new, spas, rpk}) : first;
}

}  // namespace

/// Each weapon, the meat and the vanishing are equally likely.
void obj_fridge::reward_player(LocalPlayer& player) {
    const auto weapons = weapons_for(player);
    const int weapon_count = static_cast<int>(weapons.size());
    // The accessory gives weapons only, and easy adds the meat but not the vanishing.
    const int other_prizes = accessory ? 0 : on_easy() ? 1 : 2;
    // The weapons take the lowest numbers, then comes the meat, then the vanishing. With 14
    // weapons and both extras the draw runs from 0 to 15: 14 is the meat and 15 the vanishing. A
    // new kind of prize needs both a place in this order and a higher count.
    const int drawn = random_int(0, weapon_count + other_prizes - 1);
    if (drawn < weapon_count) {
        const WeaponGrant& prize = weapons[static_cast<std::size_t>(drawn)];
        give_prize(player, accessory ? from_accessory(prize) : with_ammo_bonus(prize));
    } else if (drawn == weapon_count) {
        throw_meat(player);
    } else {
        // This only sets an alarm, so the rest of on_animation_end still runs at the old spot.
        relocate_soon();
        // Counted before the comparison, so the third vanishing earns the trophy. Vanishings drawn
        // by bots do not count.
        if (++disappear >= vanishings_for_trophy) award_trophy(Trophy::hide_and_seek);
    }
    scr_vibration(Haptic::knock);
}

void obj_fridge::throw_meat(const LocalPlayer& player) {
    show_weapon_banner(player, "MEAT");
    // The meat becomes an entity of its own. As long as it lies untaken over the fridge's origin,
    // blocked() holds back the next offer.
    create<obj_meat>(position()).set_motion(random_real(180), 10);
    if (++strike >= meats_for_trophy) award_trophy(Trophy::meaty_strike);
}

void obj_fridge::reward_bot() {
    // No bot is passed in: the gun nearest to the fridge gets the prize. Without one there is no
    // draw, so the fridge cannot vanish either.
    auto* gun = nearest<obj_bot_weapon>(position());
    if (!gun) return;
    const BotPrize prize = draw_bot_prize();
    if (prize == BotPrize::vanish) {
        relocate_soon();
    } else {
        gun->make_ready();
        gun->reload = false;
    }
    if (prize == BotPrize::spas || prize == BotPrize::rpk) {
        const BotGrant& grant = prize == BotPrize::spas ? bot_spas : bot_rpk;
        gun->take(grant.weapon, grant.rounds);
        // Starts at 15, then becomes 16 after the SPAS or 13 after the RPK. The other outcomes
        // leave the last rating in place.
        goodnes = grant.goodnes;
    }
    scr_sound_play_custom(snd_shotgun_reload, reload_priority);
}

}  // namespace vyx
