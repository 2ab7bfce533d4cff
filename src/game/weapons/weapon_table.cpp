/*
 * Keeps the fixed numbers and looks of the weapons in one constant table, indexed by weapon
 * number, and answers questions about them. Plain data comes straight from a row; for an upgraded
 * weapon code, the shot is copied out and altered by a switch, while the magazine size comes from
 * a second field of the same row. A second constant table, built from the first at compile time,
 * pairs plain sprites with their upgraded looks and is searched in both directions. Nothing here
 * changes at run time, so the functions can be called in any order and give the same answer for
 * the same arguments.
 */
#include "game/weapons/weapon_table.hpp"

#include <algorithm>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"

namespace vyx {

namespace {

// clang-format off
constexpr std::array<WeaponInfo, last_weapon + 1> weapon_table{{
    {.shot = {.projectile = Projectile::none}},

    {.weapon = Weapon::pistol, .name = "Pistol", .upgraded_name = "BiatchStoole",
     .sprite = spr_handgun, .upgraded_sprite = spr_handgun_upgrade,
     .icon = spr_ico_pistol, .upgraded_icon = spr_ico_pistol_upgrade,
     .magazine = 7,
     .supply = {.start_reserve = 56, .refill = 70, .cap = 70},
     .indicator = {.icon = RoundIcon::bullet, .icons = 7},
     .reload = {.sprite = spr_handgun_reload, .upgraded_sprite = spr_handgun_reload_upgrade, .speed = 0.5,
                .sound = snd_reload1, .sound_overlaps = true, .starts_over = true},
     .shot = {.damage = 1, .speed = 0.7, .rate_step = 0.14, .sound = snd_pistol_shot,
              .haptic = Haptic::light_shot, .casing = Casing::bullet},
     .hit = {.damage = 1, .per_level = 0.2}},

    {.weapon = Weapon::uzi, .name = "UZI", .upgraded_name = "ZemiGun",
     .sprite = spr_machinegun, .upgraded_sprite = spr_machinegun_upgrade,
     .icon = spr_ico_uzi, .upgraded_icon = spr_ico_uzi_upgrade,
     .magazine = 30,
     .supply = {.start_reserve = 2000, .refill = 300, .cap = 300},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 3},
     .reload = {.sprite = spr_uzi_reload, .upgraded_sprite = spr_uzi_reload_upgrade, .speed = 0.5,
                .sound = snd_reload1, .sound_overlaps = true, .starts_over = true},
     .shot = {.damage = 0.5, .speed = 2.1, .rate_step = 0.42, .shake = -3, .sound = snd_uzi_shot,
              .haptic = Haptic::light_shot, .casing = Casing::bullet},
     .hit = {.damage = 0.6, .per_level = 0.2, .falloff = 0.4}},

    {.weapon = Weapon::minigun, .name = "Minigun", .upgraded_name = "MDB",
     .sprite = spr_heavygun, .upgraded_sprite = spr_heavygun_upgrade,
     .icon = spr_ico_minigun, .upgraded_icon = spr_ico_minigun_upgrade,
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 100},
     .shot = {.damage = 3, .muzzle_drop = 5, .speed = 2, .rate_step = 0.2, .shake = -5,
              .sound = snd_heavy_shot, .haptic = Haptic::heavy_shot, .casing = Casing::bullet},
     .hit = {.damage = 3, .per_level = 0.6, .falloff = 0.5}},

    {.weapon = Weapon::shotgun, .name = "Shotgun", .upgraded_name = "XS-Hell",
     .sprite = spr_shotgun, .upgraded_sprite = spr_shotgun_upgrade,
     .icon = spr_ico_shotgun, .upgraded_icon = spr_ico_shotgun_upgrade,
     .magazine = 6,
     .supply = {.refill = 60, .cap = 60},
     .indicator = {.icon = RoundIcon::shell, .icons = 10},
     .reload = {.sprite = spr_shotgun_reload, .upgraded_sprite = spr_shotgun_reload_upgrade, .speed = 0.5,
                .shell_by_shell = true},
     .shot = {.projectile = Projectile::pellets, .pierce = 2, .damage = 5, .speed = 0.6, .rate_step = 0.12,
              .shake = -10, .sound = snd_shotgun, .haptic = Haptic::strong_shot},
     .hit = {.damage = 10, .per_level = 2, .falloff = 1}},

    {.weapon = Weapon::chainsaw, .name = "Chainsaw", .upgraded_name = "LongerSaw",
     .sprite = spr_saw,
     .icon = spr_ico_chainsaw, .upgraded_icon = spr_ico_chainsaw,
     .shot = {.projectile = Projectile::none, .rounds = 0},
     .hit = {.damage = 2}},

    {.weapon = Weapon::rifle, .name = "Rifle", .upgraded_name = "ACC-Rifle",
     .sprite = spr_rifle, .upgraded_sprite = spr_rifle_upgrade,
     .icon = spr_ico_rifle, .upgraded_icon = spr_ico_rifle_upgrade,
     .magazine = 7,
     .supply = {.refill = 105, .cap = 70},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10},
     .reload = {.sprite = spr_rifle_reload, .upgraded_sprite = spr_rifle_reload_upgrade, .speed = 0.2,
                .sound = snd_reload3, .sound_overlaps = true, .starts_over = true},
     .shot = {.damage = 7, .first_frame = 1, .speed = 0.4, .rate_step = 0.08, .shake = -5,
              .sound = snd_rifle_shot, .haptic = Haptic::light_shot, .casing = Casing::bullet},
     .hit = {.damage = 7, .per_level = 1.4}},

    {.weapon = Weapon::m32, .name = "M32", .upgraded_name = "MiniNuke",
     .sprite = spr_mp, .upgraded_sprite = spr_mp_upgrade,
     .icon = spr_ico_m32, .upgraded_icon = spr_ico_m32_upgrade,
     .magazine = 6,
     .supply = {.start_magazine = 6, .start_reserve = 25, .refill = 12, .cap = 12},
     .indicator = {.icon = RoundIcon::grenade, .icons = 10},
     .reload = {.sprite = spr_mp_reload, .upgraded_sprite = spr_mp_reload_upgrade, .speed = 0.4,
                .sound = snd_reload4, .sound_overlaps = true, .starts_over = true},
     .shot = {.projectile = Projectile::launcher_round, .speed = 0.5, .rate_step = 0.1,
              .sound = snd_launcher_shot, .haptic = Haptic::strong_shot}},

    {.weapon = Weapon::flamer, .name = "Flamer", .upgraded_name = "iGrillZ",
     .sprite = spr_flamethower, .upgraded_sprite = spr_flamethower_upgrade,
     .icon = spr_ico_flamer, .upgraded_icon = spr_ico_flamer_upgrade,
     .magazine = 300,
     .supply = {.refill = 900, .cap = 900},
     .indicator = {.icon = RoundIcon::fuel, .icons = 10, .rounds_per_icon = 30},
     .reload = {.sprite = spr_reload_flamethower, .upgraded_sprite = spr_reload_flamethower_upgrade,
                .speed = 0.4, .sound = snd_reload3, .holds_fire = false, .starts_over = true},
     .shot = {.projectile = Projectile::flame, .sound = snd_flamethower, .haptic = Haptic::energy_shot}},

    {.weapon = Weapon::ak47, .name = "AK47", .upgraded_name = "AK-OutOfDate",
     .sprite = spr_ak47, .upgraded_sprite = spr_ak47_upgrade,
     .icon = spr_ico_ak47, .upgraded_icon = spr_ico_ak47_upgrade,
     .magazine = 30,
     .supply = {.refill = 300, .cap = 300},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 3},
     .reload = {.sprite = spr_ak_reload, .upgraded_sprite = spr_ak_reload_upgrade, .speed = 0.2,
                .sound = snd_reload3, .starts_over = true},
     .shot = {.damage = 2, .first_frame = 1, .speed = 0.95, .rate_step = 0.19, .shake = -4,
              .sound = snd_rifle_shot, .haptic = Haptic::strong_shot, .casing = Casing::bullet},
     .hit = {.damage = 4, .per_level = 0.6, .falloff = 0.1}},

    {.weapon = Weapon::rpg, .name = "RPG", .upgraded_name = "Flying Death",
     .sprite = spr_rpg, .upgraded_sprite = spr_rpg_upgrade,
     .icon = spr_ico_rpg, .upgraded_icon = spr_ico_rpg_upgrade,
     .magazine = 1,
     .supply = {.start_magazine = 50, .start_reserve = 50, .refill = 14},
     .indicator = {.icon = RoundIcon::rocket, .icons = 1},
     .shot = {.kind = BulletKind::rocket, .speed = 0.5, .sound = snd_rpg_shot,
              .haptic = Haptic::rocket_shot}},

    {.weapon = Weapon::spas, .name = "SPAS", .upgraded_name = "Az-Freezer",
     .sprite = spr_auto_shotgun, .upgraded_sprite = spr_auto_shotgun_upgrade,
     .icon = spr_ico_spas, .upgraded_icon = spr_ico_spas_upgrade,
     .magazine = 10,
     .supply = {.refill = 60, .cap = 60},
     .indicator = {.icon = RoundIcon::shell, .icons = 10},
     .reload = {.sprite = spr_auto_shotgun_reload, .upgraded_sprite = spr_auto_shotgun_reload_upgrade,
                .speed = 0.5, .shell_by_shell = true},
     .shot = {.projectile = Projectile::pellets, .pierce = 2, .damage = 4, .speed = 0.9, .rate_step = 0.18,
              .shake = -10, .sound = snd_shotgun, .haptic = Haptic::strong_shot, .casing = Casing::shotgun},
     .hit = {.damage = 8, .per_level = 1.6, .falloff = 1}},

    {.weapon = Weapon::bg, .name = "BG", .upgraded_name = "BGv23",
     .sprite = spr_BG, .upgraded_sprite = spr_bgv23,
     .icon = spr_ico_bg, .upgraded_icon = spr_ico_bg_upgrade,
     .magazine = 10, .upgraded_magazine = 20,
     .supply = {.start_magazine = 10, .refill = 15},
     .indicator = {.icon = RoundIcon::blade, .icons = 10},
     .reload = {.sprite = spr_BG_reload, .upgraded_sprite = spr_bgv23_reload, .speed = 0.4,
                .sound = snd_BG_reload},
     .shot = {.kind = BulletKind::blade, .pierce = 30, .speed = 0.4, .rate_step = 0.08,
              .sound = snd_bg_shot, .haptic = Haptic::energy_shot},
     .hit = {.per_level = 1}},

    {.weapon = Weapon::rpk, .name = "RPK", .upgraded_name = "RedPainter",
     .sprite = spr_rpk, .upgraded_sprite = spr_rpk_upgrade,
     .icon = spr_ico_rpk, .upgraded_icon = spr_ico_rpk_upgrade,
     .magazine = 150,
     .supply = {.start_magazine = 150, .refill = 300, .cap = 300},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 15},
     .reload = {.sprite = spr_rpk_reload, .upgraded_sprite = spr_rpk_reload_upgrade, .speed = 0.2,
                .sound = snd_reload3, .starts_over = true},
     .shot = {.damage = 3, .speed = 0.85, .rate_step = 0.17, .shake = -5, .sound = snd_rifle_shot,
              .haptic = Haptic::light_shot, .casing = Casing::bullet},
     .hit = {.damage = 5, .per_level = 1, .falloff = 0.1}},

    {.weapon = Weapon::mp5, .name = "MP5", .upgraded_name = "MoonwalkZ",
     .sprite = spr_mp5k, .upgraded_sprite = spr_mp5k_upgrade,
     .icon = spr_ico_mp5, .upgraded_icon = spr_ico_mp5_upgrade,
     .magazine = 30,
     .supply = {.start_magazine = 30, .refill = 300, .cap = 300},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 3},
     .reload = {.sprite = spr_mp5k_reload, .upgraded_sprite = spr_mp5k_reload_upgrade, .speed = 0.5,
                .sound = snd_reload1, .starts_over = true},
     .shot = {.damage = 1, .speed = 1.8, .rate_step = 0.2, .shake = -4, .sound = snd_mp5_shot,
              .haptic = Haptic::light_shot, .casing = Casing::bullet},
     .hit = {.damage = 1, .per_level = 0.2, .falloff = 0.4}},

    {.weapon = Weapon::raygun,
     .sprite = spr_raygun,
     .magazine = 10,
     .supply = {.start_magazine = 10, .start_reserve = 50},
     .indicator = {.icon = RoundIcon::cell, .icons = 10},
     .reload = {.sprite = spr_raygun_reload, .speed = 0.5, .sound = snd_reload1},
     .shot = {.kind = BulletKind::raygun, .speed = 0.5, .sound = snd_energy_shot,
              .haptic = Haptic::light_shot, .casing = Casing::bullet},
     .hit = {.damage = 9}},

    {.weapon = Weapon::aug, .name = "AUG", .upgraded_name = "QuillKills",
     .sprite = spr_AUG, .upgraded_sprite = spr_AUG_upgrade,
     .icon = spr_ico_aug, .upgraded_icon = spr_ico_aug_upgrade,
     .magazine = 30,
     .supply = {.start_magazine = 30, .refill = 300, .cap = 300},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 3},
     .reload = {.sprite = spr_AUG_reload, .upgraded_sprite = spr_AUG_reload_upgrade, .speed = 0.25,
                .sound = snd_reload2},
     .shot = {.damage = 2, .speed = 1.8, .rate_step = 0.2, .shake = -4, .sound = snd_smg_shot,
              .haptic = Haptic::light_shot, .casing = Casing::bullet},
     .hit = {.damage = 2, .per_level = 0.4, .falloff = 0.1}},

    {.weapon = Weapon::blade_shotgun,
     .sprite = spr_bgv23,
     .magazine = 20,
     .supply = {.start_magazine = 20, .refill = 30},
     .indicator = {.icon = RoundIcon::blade, .icons = 10, .rounds_per_icon = 2},
     .reload = {.sprite = spr_bgv23_reload, .speed = 0.4, .sound = snd_BG_reload},
     .shot = {.projectile = Projectile::none},
     .hit = {.damage = 3}},

    {.weapon = Weapon::db_shotgun, .name = "DB-Shotgun", .upgraded_name = "FireStarter",
     .sprite = spr_DB_shotgun, .upgraded_sprite = spr_DB_shotgun_upgrade,
     .icon = spr_ico_db_shotgun, .upgraded_icon = spr_ico_db_shotgun_upgrade,
     .magazine = 2,
     .supply = {.start_magazine = 2, .start_reserve = 100, .refill = 50, .cap = 50},
     .indicator = {.icon = RoundIcon::shell, .icons = 2},
     .reload = {.sprite = spr_DB_shotgun_reload, .upgraded_sprite = spr_DB_shotgun_reload_upgrade,
                .speed = 0.6, .sound = snd_db_reload, .starts_over = true},
     .shot = {.projectile = Projectile::pellets, .pierce = 2, .damage = 7, .speed = 0.7, .rate_step = 0.14,
              .shake = -5, .sound = snd_shotgun, .haptic = Haptic::strong_shot},
     .hit = {.damage = 14, .per_level = 2.8, .falloff = 1}},

    {.weapon = Weapon::deagle, .name = "D-Eagle", .upgraded_name = "SnowSeal",
     .sprite = spr_desert_eagle, .upgraded_sprite = spr_desert_eagle_upgrade,
     .icon = spr_ico_desert_eagle, .upgraded_icon = spr_ico_desert_eagle_upgrade,
     .magazine = 7,
     .supply = {.start_magazine = 7, .start_reserve = 84, .refill = 84, .cap = 84},
     .indicator = {.icon = RoundIcon::bullet, .icons = 7},
     .reload = {.sprite = spr_desert_eagle_reload, .upgraded_sprite = spr_desert_eagle_reload_upgrade,
                .speed = 0.4, .sound = snd_reload1, .starts_over = true},
     .shot = {.damage = 7, .speed = 0.5, .shake = -5, .sound = snd_deagle_shot,
              .haptic = Haptic::strong_shot, .casing = Casing::bullet},
     .hit = {.damage = 7}},

    {.weapon = Weapon::famas, .name = "Famas", .upgraded_name = "FX2000",
     .sprite = spr_famas, .upgraded_sprite = spr_famas_upgrade,
     .icon = spr_ico_famas, .upgraded_icon = spr_ico_famas_upgrade,
     .magazine = 30,
     .supply = {.start_magazine = 30, .refill = 300, .cap = 300},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 3},
     .reload = {.sprite = spr_famas_reload, .upgraded_sprite = spr_famas_reload_upgrade, .speed = 0.6,
                .sound = snd_reload1, .starts_over = true},
     .shot = {.damage = 1, .burst = 3, .speed = 0.5, .sound = snd_famas_shot, .haptic = Haptic::light_shot},
     .hit = {.damage = 1, .per_level = 0.2, .falloff = 0.1}},

    {.weapon = Weapon::megu, .name = "MeGu", .upgraded_name = "L-MeGuNator",
     .sprite = spr_MeGu, .upgraded_sprite = spr_MeGu_upgrade,
     .icon = spr_ico_megu, .upgraded_icon = spr_ico_megu_upgrade,
     .magazine = 1, .upgraded_magazine = 5,
     .supply = {.start_magazine = 1, .start_reserve = 100, .refill = 4},
     .indicator = {.icon = RoundIcon::meat, .icons = 1},
     .reload = {.sprite = spr_megu_reload, .upgraded_sprite = spr_megu_reload_upgrade, .speed = 0.3,
                .sound = snd_reload2, .holds_fire = false, .starts_over = true},
     .shot = {.kind = BulletKind::megu, .speed = 0.5, .sound = snd_energy_shot,
              .haptic = Haptic::strong_shot}},

    {.weapon = Weapon::awp, .name = "AWP", .upgraded_name = "C-Sniper",
     .sprite = spr_awp, .upgraded_sprite = spr_awp_upgrade,
     .icon = spr_ico_awp, .upgraded_icon = spr_ico_awp_upgrade,
     .magazine = 5,
     .supply = {.start_magazine = 5, .start_reserve = 50, .refill = 50, .cap = 50},
     .indicator = {.icon = RoundIcon::bullet, .icons = 5},
     .reload = {.sprite = spr_awp_reload, .upgraded_sprite = spr_awp_reload_upgrade, .speed = 0.6,
                .sound = snd_reload2},
     .shot = {.pierce = 2, .damage = 12, .speed = 0.6, .rate_step = 0.12, .shake = -12,
              .sound = snd_awp_shot, .haptic = Haptic::sniper_shot, .casing = Casing::bullet},
     .hit = {.damage = 12, .per_level = 2.4}},

    {.weapon = Weapon::crossbow, .name = "Crossbow", .upgraded_name = "X-Blow",
     .sprite = spr_crossbow, .upgraded_sprite = spr_crossbow_upgrade,
     .icon = spr_ico_crossbow, .upgraded_icon = spr_ico_crossbow_upgrade,
     .magazine = 1,
     .supply = {.start_magazine = 1, .start_reserve = 15, .refill = 15, .cap = 15},
     .indicator = {.icon = RoundIcon::bolt, .icons = 1},
     .reload = {.sprite = spr_crossbow_reload, .upgraded_sprite = spr_crossbow_reload_upgrade,
                .speed = 0.5},
     .shot = {.kind = BulletKind::crossbow, .damage = 15, .speed = 0.5, .rate_step = 0.1,
              .sound = snd_crossbow_shot, .haptic = Haptic::light_shot},
     .hit = {.damage = 30, .per_level = 6}},

    {.weapon = Weapon::p90, .name = "P90", .upgraded_name = "Pee2",
     .sprite = spr_p90, .upgraded_sprite = spr_p90_upgrade,
     .icon = spr_ico_p90, .upgraded_icon = spr_ico_p90_upgrade,
     .magazine = 60,
     .supply = {.start_magazine = 60, .start_reserve = 240, .refill = 300, .cap = 240},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 3},
     .reload = {.sprite = spr_p90_reload, .upgraded_sprite = spr_p90_reload_upgrade, .speed = 0.5,
                .sound = snd_reload2, .holds_fire = false},
     .shot = {.damage = 1.5, .speed = 2, .rate_step = 0.4, .shake = -3, .sound = snd_smg_shot,
              .haptic = Haptic::light_shot, .casing = Casing::bullet},
     .hit = {.damage = 1.5, .per_level = 0.3, .falloff = 0.4}},

    {.weapon = Weapon::ggg_gannon, .name = "GGG-Gannon", .upgraded_name = "VornToyTaunter",
     .sprite = spr_giga, .upgraded_sprite = spr_giga_upgrade,
     .icon = spr_ico_giga, .upgraded_icon = spr_ico_giga_upgrade,
     .supply = {.start_magazine = 500},
     .indicator = {.icon = RoundIcon::cell, .icons = 10, .rounds_per_icon = 50},
     .shot = {.kind = BulletKind::alien, .damage = 5, .speed = 1, .rate_step = 0.2, .shake = -2,
              .sound = snd_energy_shot, .haptic = Haptic::energy_shot},
     .hit = {.damage = 6, .per_level = 1.2, .falloff = 0.3}},

    {.weapon = Weapon::dom, .name = "D.O.M.", .upgraded_name = "D.8.M.",
     .sprite = spr_dom, .upgraded_sprite = spr_dom_upgrade,
     .icon = spr_ico_dom, .upgraded_icon = spr_ico_dom_upgrade,
     .magazine = 1,
     .supply = {.start_magazine = 1, .start_reserve = 3, .refill = 3},
     .reload = {.sprite = spr_dom_reload, .upgraded_sprite = spr_dom_reload_upgrade, .speed = 0.5,
                .sound = snd_reload2, .holds_fire = false},
     .shot = {.projectile = Projectile::none, .speed = 0.4}},

    {.weapon = Weapon::thompson, .name = "Thompson", .upgraded_name = "SONNI",
     .sprite = spr_thompson, .upgraded_sprite = spr_thompson_upgrade,
     .icon = spr_ico_thompson, .upgraded_icon = spr_ico_thompson_upgrade,
     .magazine = 30,
     .supply = {.start_magazine = 30, .start_reserve = 300, .refill = 300},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 3},
     .reload = {.sprite = spr_thompson_reload, .upgraded_sprite = spr_thompson_reload_upgrade,
                .speed = 0.4, .sound = snd_reload2, .holds_fire = false},
     .shot = {.speed = 2, .rate_step = 0.14, .sound = snd_smg_shot, .haptic = Haptic::light_shot,
              .casing = Casing::bullet},
     .hit = {.damage = 1.1, .per_level = 0.2, .falloff = 0.5}},

    {.weapon = Weapon::winchester, .name = "Winchester", .upgraded_name = "Looschestheir",
     .sprite = spr_winchester, .upgraded_sprite = spr_winchester_upgrade,
     .icon = spr_ico_winchester, .upgraded_icon = spr_ico_winchester_upgrade,
     .magazine = 7,
     .supply = {.start_magazine = 7, .start_reserve = 70, .refill = 70},
     .indicator = {.icon = RoundIcon::bullet, .icons = 7},
     .reload = {.sprite = spr_winchester_reload, .upgraded_sprite = spr_winchester_reload_upgrade,
                .speed = 0.5, .shell_by_shell = true, .resume_frame = 121},
     .shot = {.damage = 6, .speed = 0.5, .rate_step = 0.08, .shake = -5, .sound = snd_rifle_shot,
              .haptic = Haptic::light_shot, .casing = Casing::bullet},
     .hit = {.damage = 6, .per_level = 1.2}},

    {.weapon = Weapon::lupara, .name = "Lupara", .upgraded_name = "QuaDeath",
     .sprite = spr_sawn_off, .upgraded_sprite = spr_sawn_off_upgrade,
     .icon = spr_ico_lupara, .upgraded_icon = spr_ico_lupara_upgrade,
     .magazine = 2, .upgraded_magazine = 4,
     .supply = {.start_magazine = 2, .start_reserve = 120, .refill = 120},
     .indicator = {.icon = RoundIcon::shell, .icons = 10},
     .reload = {.sprite = spr_sawn_off_reload, .upgraded_sprite = spr_sawn_off_reload_upgrade,
                .speed = 0.4, .sound = snd_db_reload},
     .shot = {.projectile = Projectile::pellets, .pierce = 8, .damage = 7, .rounds = 2, .speed = 0.7,
              .rate_step = 0.14, .shake = -5, .sound = snd_shotgun, .haptic = Haptic::strong_shot},
     .hit = {.damage = 30, .per_level = 6, .falloff = 1.4}},

    {.weapon = Weapon::murphy, .name = "The Murphy", .upgraded_name = "Murphiest",
     .sprite = spr_murphy, .upgraded_sprite = spr_murphy_upgrade,
     .icon = spr_ico_murphy, .upgraded_icon = spr_ico_murphy_upgrade,
     .magazine = 28,
     .supply = {.start_magazine = 28, .start_reserve = 280, .refill = 280},
     .indicator = {.icon = RoundIcon::cell, .icons = 10, .rounds_per_icon = 2.8},
     .reload = {.sprite = spr_murphy_reload, .upgraded_sprite = spr_murphy_reload_upgrade, .speed = 0.5,
                .sound = snd_reload1, .holds_fire = false},
     .shot = {.damage = 1, .burst = 4, .speed = 0.5, .sound = snd_pistol_shot,
              .haptic = Haptic::light_shot},
     .hit = {.damage = 3, .per_level = 0.6}},

    {.weapon = Weapon::m60, .name = "M60", .upgraded_name = "Freedom",
     .sprite = spr_m60, .upgraded_sprite = spr_m60_upgrade,
     .icon = spr_ico_m60, .upgraded_icon = spr_ico_m60_upgrade,
     .magazine = 500,
     .supply = {.start_magazine = 500, .start_reserve = 500, .refill = 500},
     .indicator = {.icon = RoundIcon::bullet, .icons = 10, .rounds_per_icon = 50},
     .reload = {.sprite = spr_m60_reload, .upgraded_sprite = spr_m60_reload_upgrade, .speed = 0.15,
                .sound = snd_reload2},
     .shot = {.damage = 4, .muzzle_drop = 5, .speed = 1, .rate_step = 0.1, .shake = -4,
              .sound = snd_heavy_shot, .haptic = Haptic::heavy_shot, .casing = Casing::bullet},
     .hit = {.damage = 4, .per_level = 0.8, .falloff = 0.5}},
}};
// clang-format on

constexpr const WeaponInfo& row_of(Weapon weapon) {
    // The weapon's number is the index, with no range check at run time, so a caller must pass a
    // value from 0 to `last_weapon`. Index 0 is the row for no weapon, with default values and a
    // shot that launches nothing. Being `constexpr`, this also serves the compile-time check
    // below, where an index out of range would fail to compile.
    return weapon_table[static_cast<std::size_t>(weapon)];
}

// Lookup goes by position alone, so a row in the wrong place would silently give one weapon the
// data of another. If the pistol and UZI rows changed places, `row_of(Weapon::pistol).weapon`
// would be `Weapon::uzi` and the build would stop here. A row left out at the end is caught too,
// because the array fills the gap with a default row whose `weapon` is `Weapon::none`. Row 0 is
// outside this check, since `all_weapons` starts at 1.
static_assert(std::ranges::all_of(all_weapons, [](Weapon weapon) { return row_of(weapon).weapon == weapon; }),
              "the rows stand in the order of the weapons' numbers");

// One plain sprite and its upgraded look. It is a simple aggregate so that the array below can be
// filled with braces, and its two fields serve as the projections for the searches in
// `scr_upgrade_init` and `plain_look`.
struct Twins {
    SpriteId plain;
    SpriteId upgraded;
};

/// Every sprite that has an upgraded look, beside that look.
constexpr auto upgraded_looks = [] {
    // Each weapon adds at most two pairs, one for the hand and one for the reload, and the 2 makes
    // room for the pairs written out here, whose sprites appear in no row. With 31 weapons that is
    // 2 * 31 + 2 = 64 places. A sprite pair that belongs to no weapon row has to be added here by
    // hand, and both this 2 and the starting `count` must grow with it.
    std::array<Twins, 2 * all_weapons.size() + 2> looks{
        {{spr_dual_handgun_reload, spr_dual_handgun_reload_upgrade}, {spr_rpg_empty, spr_rpg_empty_upgrade}}};
    // Starts past the two pairs already written, so that the loop doesn't overwrite them.
    std::size_t count = 2;
    // This visits row 0 as well, which is harmless: it has no upgraded sprites and adds no pair.
    // That is why the size can be worked out from `all_weapons`, which is one shorter than the
    // table.
    for (const WeaponInfo& row : weapon_table) {
        // Only rows that name an upgraded sprite give a pair. The chainsaw, the raygun and the
        // blade shotgun name none, so their hand sprites are never looked up as the plain half of
        // a pair. The increment after use keeps the filled places together at the front.
        if (row.upgraded_sprite != SpriteId::none) looks[count++] = {row.sprite, row.upgraded_sprite};
        // Tested apart from the hand sprite because a weapon may have one without the other: the
        // RPG has an upgraded look in the hand but no reload animation at all.
        if (row.reload.upgraded_sprite != SpriteId::none)
            looks[count++] = {row.reload.sprite, row.reload.upgraded_sprite};
    }
    // The rows now give 28 hand pairs and 25 reload pairs, so 55 of the 64 places are filled. The
    // rest are zeroed, with both halves equal, so a search that stops at one of them still returns
    // the value it was asked for. A write past the end would be a compile error, because the whole
    // array is built in a constant expression.
    return looks;
}();

// Changes in place only what the upgrade alters; every field not mentioned keeps the value from
// the row. `shot` must therefore be a copy that already holds the row of the same weapon, as
// `shot_of` passes it. The `Hit` numbers and the magazine size are not part of a `Shot` and are
// not touched here.
void apply_upgrade(Weapon weapon, Shot& shot) {
    // There is no `default`, so compilers that check switches over enums can warn when a new
    // weapon is missing from the list. A new weapon belongs either in a case of its own or in the
    // group at the end.
    switch (weapon) {
        case Weapon::pistol:
            // The row leaves `burst` at 0, so the upgrade turns a single shot into a burst of
            // three. `rounds` stays at 1.
            shot.burst = 3;
            // The row has 0.14 here. With 0, levels of shooting speed add nothing, and the firing
            // animation stays at the row's speed of 0.7 on every level.
            shot.rate_step = 0;
            // Clears the row's `snd_pistol_shot`, and the next line its light haptic, so this shot
            // carries neither. A burst doesn't imply that by itself: the plain Famas and Murphy
            // rows have a burst and keep both.
            shot.sound = SoundId::none;
            shot.haptic = Haptic::none;
            break;
        case Weapon::famas:
        case Weapon::murphy:
            // The reverse of the pistol: the rows start bursts of 3 and 4 rounds, and 0 means that
            // the pull starts no burst.
            shot.burst = 0;
            // Replaces the 0.5 that both rows have.
            shot.speed = 1.3;
            // Both rows leave this at 0, so shooting speed levels count for these two only once
            // they are upgraded. At level 2 the animation speed is 1.3 + 2 * 0.36 = 2.02, where
            // the plain weapon stays at 0.5.
            shot.rate_step = 0.36;
            break;
        case Weapon::bg:
            // The row launches a single bullet of the blade kind. `kind`, the pierce of 30 and the
            // animation speed of 0.4 are kept from there.
            shot.projectile = Projectile::blade_and_pellets;
            // The row names no damage for the shot, so it is 0 until this line sets it. Reading
            // `weapon_info(Weapon::bg).shot` directly would still show 0.
            shot.damage = 14;
            break;
        // Only the kind changes, from plain to freezer. The projectile is still pellets, with the
        // row's damage of 4 and pierce of 2.
        case Weapon::spas: shot.kind = BulletKind::freezer; break;
        // As with the SPAS, the shot still fires pellets, and damage and pierce stay at the row's
        // 7 and 2.
        case Weapon::db_shotgun: shot.kind = BulletKind::dragonbreath; break;
        // Doubles the row's pierce of 2. The damage of 12 is unchanged.
        case Weapon::awp: shot.pierce = 4; break;
        // The row doesn't mention bounces, so the plain weapon has the default of 1.
        case Weapon::p90: shot.bounces = 4; break;
        // The upgrade leaves these shots as they are.
        // clang-format off
        case Weapon::none: case Weapon::uzi: case Weapon::minigun: case Weapon::shotgun:
        case Weapon::chainsaw: case Weapon::rifle: case Weapon::m32: case Weapon::flamer: case Weapon::ak47:
        case Weapon::rpg: case Weapon::rpk: case Weapon::mp5: case Weapon::raygun: case Weapon::aug:
        case Weapon::blade_shotgun: case Weapon::deagle: case Weapon::megu: case Weapon::crossbow:
        case Weapon::ggg_gannon: case Weapon::dom: case Weapon::thompson: case Weapon::winchester:
        case Weapon::lupara: case Weapon::m60: break;
            // clang-format on
    }
}

}  // namespace

// Gives a reference into the constant table, so nothing is copied and the reference stays valid
// for as long as the program runs. The row's `shot` and `magazine` are those of the plain weapon;
// for a weapon that may be upgraded, `shot_of` and `magazine_of` give the numbers that apply.
const WeaponInfo& weapon_info(Weapon weapon) {
    return row_of(weapon);
}

// Returns by value, so the caller may change the result, for example to adapt it to another gun,
// without affecting the table or later calls.
Shot shot_of(WeaponCode code) {
    // The copy is needed because the table is constant and `apply_upgrade` writes to what it is
    // given. The row is found by the base weapon, since plain and upgraded forms share one row.
    Shot shot = row_of(code.base()).shot;
    // Must come after the copy: the upgrade overwrites single fields and relies on the row for the
    // others. For most weapons the switch changes nothing, and the upgraded shot equals the plain
    // one.
    if (code.upgraded()) apply_upgrade(code.base(), shot);
    return shot;
}

// Gives the capacity, not the rounds that a player has left or starts with; those starting numbers
// are in the row's `supply` and can differ. The RPG, for one, has a magazine of 1 but a
// `start_magazine` of 50.
int magazine_of(WeaponCode code) {
    const WeaponInfo& row = row_of(code.base());
    // An `upgraded_magazine` of 0 means no change, and taking the larger number covers that
    // without a test of its own. The BG gives max(10, 20) = 20, the pistol max(7, 0) = 7, and the
    // minigun, which has no magazine, max(0, 0) = 0. It also means that an upgrade can't shrink a
    // magazine: a smaller number in the row would be ignored.
    return code.upgraded() ? std::max(row.magazine, row.upgraded_magazine) : row.magazine;
}

// The pair is chosen by the sprite alone; `code` only tells whether to look at all, and it isn't
// checked that the sprite belongs to that weapon. An upgraded look is not the plain half of any
// pair, so passing a result through again leaves it as it is.
SpriteId scr_upgrade_init(SpriteId sprite, WeaponCode code) {
    // A plain code returns the sprite untouched, which doesn't turn an upgraded look back into a
    // plain one. `plain_look` does that.
    if (!code.upgraded()) return sprite;
    // Searches by the `plain` field and stops at the first match. The walk is linear, over 64
    // small entries at most.
    const auto twins = std::ranges::find(upgraded_looks, sprite, &Twins::plain);
    // Sprites without a pair pass through unchanged, so callers can hand in any sprite without
    // first checking that it has an upgraded look.
    return twins == upgraded_looks.end() ? sprite : twins->upgraded;
}

// Needs no weapon code, because the upgraded sprite itself identifies the pair. A sprite that is
// already plain, or has no pair, comes back as it is.
SpriteId plain_look(SpriteId sprite) {
    // The blade shotgun's own sprites, `spr_bgv23` and `spr_bgv23_reload`, are also the upgraded
    // looks of the BG. This search therefore answers `spr_BG` and `spr_BG_reload` for them,
    // whichever weapon is in the hand.
    const auto twins = std::ranges::find(upgraded_looks, sprite, &Twins::upgraded);
    return twins == upgraded_looks.end() ? sprite : twins->plain;
}

bool is_chainsaw_sprite(SpriteId sprite) {
    // Only `spr_saw` stands in the weapon table. The chainsaw's row names no upgraded sprite, so
    // `plain_look` can't lead from `spr_chainsaw_upgrade` back to `spr_saw`, and the other looks
    // have to be listed here. A new look for the chainsaw must be added to this line.
    return sprite == spr_saw || sprite == spr_saw_bloody || sprite == spr_chainsaw_upgrade;
}

bool is_katana_sprite(SpriteId sprite) {
    // Neither sprite appears in the weapon table, so there is no row to derive this from and both
    // are named directly.
    return sprite == spr_hit_axe || sprite == spr_katana_bloody;
}

// Answers from the table instead of a fixed list, so a weapon joins by setting `shell_by_shell` in
// its row. At present the rows of the shotgun, the SPAS and the Winchester do.
bool is_shell_by_shell_reload(SpriteId sprite) {
    return std::ranges::any_of(weapon_table, [sprite](const WeaponInfo& row) {
        // Both conditions must hold in the same row. The flag rules out weapons whose reload fills
        // the magazine in one pass, and also rows without a reload sprite, so `SpriteId::none`
        // doesn't match the many rows that hold it.
        return row.reload.shell_by_shell && row.reload.sprite == sprite;
    });
}

}  // namespace vyx
