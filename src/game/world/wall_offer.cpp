/*
 * Holds the price list of the walls and ties each seller class to its part of it. The arrays are
 * the stock of the shops, and the single offers are fixed buys; the constructors at the end pass
 * one or the other to obj_weapon_parent, which keeps a view of it and copies nothing. The tables
 * live as long as the program, so those views stay valid. A field left out takes its default from
 * WallOffer: sign speed 0.5, no topping up, and a refill that arms the gun.
 */
#include "game/world/wall_offer.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

// clang-format off
constexpr WallOffer hand_guns[] = {
    {.weapon = Weapon::pistol, .name = "Pistol", .price = 60, .goodnes = 1,
     .sign = spr_pickup_pistol, .sign_speed = 0.4, .reserve = 70, .magazine = 7},
    {.weapon = Weapon::deagle, .name = "Desert Eagle", .price = 100, .goodnes = 4,
     .sign = spr_pickup_desert_eagle, .sign_speed = 0.4, .reserve = 84, .magazine = 7, .refill_arms = false},
    {.weapon = Weapon::murphy, .name = "The Murphy", .price = 120, .goodnes = 6,
     .sign = spr_murphy_pickup, .sign_speed = 0.4, .reserve = 280, .magazine = 28, .refill_arms = false},
};

// The reserve counts rounds, not magazines: the UZI's 450 make 15 magazines of 30. Refilling an
// upgraded MP5 or Thompson leaves the gun's readiness to fire as it was, while the UZI may fire at
// once.
constexpr WallOffer sub_machine_guns[] = {
    {.weapon = Weapon::uzi, .name = "UZI", .price = 150, .goodnes = 7,
     .sign = spr_pickup_uzi, .reserve = 450, .magazine = 30},
    {.weapon = Weapon::mp5, .name = "MP5", .price = 180, .goodnes = 8,
     .sign = spr_pickup_mp5k, .reserve = 300, .magazine = 30, .refill_arms = false},
    {.weapon = Weapon::thompson, .name = "Thompson", .price = 180, .goodnes = 8,
     .sign = spr_thompson_pickup, .sign_speed = 0.4, .reserve = 300, .magazine = 30, .refill_arms = false},
};

// None of these tops up, so a purchase replaces the reserve. At an ammo factor of 1, a player with
// 400 rounds left for the AK47 ends with 300.
constexpr WallOffer assault_rifles[] = {
    {.weapon = Weapon::ak47, .name = "AK47", .price = 130, .goodnes = 12,
     .sign = spr_pickup_ak, .reserve = 300, .magazine = 30},
    {.weapon = Weapon::aug, .name = "AUG", .price = 130, .goodnes = 4,
     .sign = spr_pickup_AUG, .sign_speed = 0.4, .reserve = 450, .magazine = 30},
    {.weapon = Weapon::famas, .name = "Famas", .price = 120, .goodnes = 4,
     .sign = spr_famas_pickup, .reserve = 300, .magazine = 30},
};

// Bots rate the Lupara highest of all the offers here, at 16. Its magazine of 2 and reserve of 120
// give 60 reloads at factor 1.
constexpr WallOffer shotguns[] = {
    {.weapon = Weapon::shotgun, .name = "Shotgun", .price = 200, .goodnes = 13,
     .sign = spr_pickup_shotgun, .reserve = 60, .magazine = 6},
    {.weapon = Weapon::spas, .name = "SPAS", .price = 230, .goodnes = 14,
     .sign = spr_pickup_spas, .sign_speed = 0.4, .reserve = 250, .magazine = 10},
    {.weapon = Weapon::lupara, .name = "Lupara", .price = 250, .goodnes = 16,
     .sign = spr_sawn_off_pickup, .sign_speed = 0.4, .reserve = 120, .magazine = 2},
};

// The Rifle is the only shop offer that can top up: with 40 rounds left, a plain copy goes to 145,
// whatever the ammo factor.
constexpr WallOffer rifles[] = {
    {.weapon = Weapon::rifle, .name = "Rifle", .price = 120, .goodnes = 12,
     .sign = spr_pickup_rifle, .reserve = 105, .magazine = 7, .top_up = TopUp::unless_upgraded,
     .refill_arms = false},
    {.weapon = Weapon::awp, .name = "AWP", .price = 170, .goodnes = 13,
     .sign = spr_pickup_AWP, .sign_speed = 0.4, .reserve = 50, .magazine = 5, .refill_arms = false},
    {.weapon = Weapon::winchester, .name = "Winchester", .price = 200, .goodnes = 14,
     .sign = spr_pickup_winchester, .sign_speed = 0.4, .reserve = 70, .magazine = 7, .refill_arms = false},
};

// Dearer than the shop's Rifle by 10, and rated 6 by bots in place of 12. The two are separate
// entries, so a change to one leaves the other as it is.
constexpr WallOffer fixed_rifle{
    .weapon = Weapon::rifle, .name = "Rifle", .banner = "RIFLE", .price = 130, .goodnes = 6,
    .sign = spr_pickup_rifle, .reserve = 105, .magazine = 7, .top_up = TopUp::unless_upgraded,
    .refill_arms = false};
// Adds to the reserve even of an upgraded copy: 200 left become 650.
constexpr WallOffer fixed_uzi{
    .weapon = Weapon::uzi, .name = "UZI", .price = 150, .goodnes = 7,
    .sign = spr_pickup_uzi, .reserve = 450, .magazine = 30, .top_up = TopUp::always};
// The one offer whose 100 frames of absence go through scaled_frames; the others count plain
// frames.
constexpr WallOffer fixed_mp5{
    .weapon = Weapon::mp5, .name = "MP5", .price = 180, .goodnes = 8,
    .sign = spr_pickup_mp5k, .reserve = 300, .magazine = 30, .refill_arms = false, .return_scaled = true};
// An upgraded copy has its reserve set to 60 and may fire at once, since refill_arms keeps its
// default.
constexpr WallOffer fixed_shotgun{
    .weapon = Weapon::shotgun, .name = "Shotgun", .banner = "SHOTGUN", .price = 200, .goodnes = 13,
    .sign = spr_pickup_shotgun, .reserve = 60, .magazine = 6, .top_up = TopUp::unless_upgraded};
// The reserve is set to 300 at each sale, however much was left.
constexpr WallOffer fixed_ak47{
    .weapon = Weapon::ak47, .name = "AK47", .price = 250, .goodnes = 13,
    .sign = spr_pickup_ak, .reserve = 300, .magazine = 30};
// With no goodnes given, bots see a rating of 0; the same goes for the chainsaw and the minigun.
constexpr WallOffer fixed_famas{
    .weapon = Weapon::famas, .name = "Famas", .banner = "FAMAS", .price = 200,
    .sign = spr_famas_pickup, .reserve = 300, .magazine = 30, .top_up = TopUp::always};
// Magazine and reserve are both 0, and the sale writes those zeros to the gun's counts. The price
// of 250 gives way to 100 in a challenge. The prompt shows the name, and the banner appears only
// after the sale.
constexpr WallOffer fixed_chainsaw{
    .weapon = Weapon::chainsaw, .name = "Bloodbath", .banner = "CHAINSAW WROOoommm..", .price = 250,
    .sign = spr_pickup_chainsaw, .voice = snd_voice_chainsaw};
// All 1000 rounds sit in the magazine. Buying it again sets them back to 1000 and the reserve to
// 0. It stays away ten times as long as the default.
constexpr WallOffer fixed_minigun{
    .weapon = Weapon::minigun, .name = "Minigun", .banner = "MINIGUN", .price = 1300,
    .sign = spr_pickup_heavygun, .magazine = 1000, .voice = snd_voice_minigun, .return_frames = 1000};
// clang-format on

}  // namespace

// Each array becomes a range of several offers, which is how obj_weapon_parent knows a shop. A
// list cut down to one entry would turn its shop into a fixed buy.
obj_pistol_pickup::obj_pistol_pickup() : obj_weapon_parent(hand_guns) {}
obj_smg_pickup::obj_smg_pickup() : obj_weapon_parent(sub_machine_guns) {}
obj_mg_pickup::obj_mg_pickup() : obj_weapon_parent(assault_rifles) {}
obj_shotguns_pickup::obj_shotguns_pickup() : obj_weapon_parent(shotguns) {}
obj_rifles_pickup::obj_rifles_pickup() : obj_weapon_parent(rifles) {}

// These pass a single offer and so pick the other constructor, which makes them fixed buys that
// return by their own alarm.
obj_pickup_rifle::obj_pickup_rifle() : obj_weapon_parent(fixed_rifle) {}
obj_pickup_uzi::obj_pickup_uzi() : obj_weapon_parent(fixed_uzi) {}
obj_pickup_mp5::obj_pickup_mp5() : obj_weapon_parent(fixed_mp5) {}
obj_pickup_shotgun::obj_pickup_shotgun() : obj_weapon_parent(fixed_shotgun) {}
obj_pickup_ak::obj_pickup_ak() : obj_weapon_parent(fixed_ak47) {}
obj_pickup_famas::obj_pickup_famas() : obj_weapon_parent(fixed_famas) {}
obj_pickup_chainsaw::obj_pickup_chainsaw() : obj_weapon_parent(fixed_chainsaw) {}
obj_pickup_heavygun::obj_pickup_heavygun() : obj_weapon_parent(fixed_minigun) {}

}  // namespace vyx
