#pragma once

#include <cstdint>

namespace vyx {

/// The numbers travel in packets, as a byte.
enum class PowerUp : std::uint8_t {
    adrenaline = 0,
    max_ammo = 1,
    cash = 2,
    healing = 3,
    damage = 4,
    shield = 5
};

constexpr bool is_named(PowerUp kind) {
    switch (kind) {
        case PowerUp::adrenaline:
        case PowerUp::max_ammo:
        case PowerUp::cash:
        case PowerUp::healing:
        case PowerUp::damage:
        case PowerUp::shield: return true;
    }
    return false;
}

inline constexpr int power_up_count = 6;
static_assert(is_named(PowerUp{power_up_count - 1}) && !is_named(PowerUp{power_up_count}),
              "the power-ups are numbered from 0 to one less than their count");

/// Changes the local players' bullets for the rest of the game. The numbers are frames of the HUD's icon
/// sheet.
enum class BulletUpgrade {
    none = 0,
    dragon_breath = 3,
    freezing = 4,
    explosive_casings = 5,
    bouncing = 6,
    splitting = 7,
    reload_fire = 8,
    alien = 9,
};

/// The one in force.
BulletUpgrade bullet_upgrade();

/// Whether the shield power-up keeps bites and blasts off the allies.
bool shield_is_up();

/// Starts ten seconds of adrenaline, damage or shield, with the effect and the HUD's icon.
void start_timed_power_up(PowerUp kind);

}  // namespace vyx
