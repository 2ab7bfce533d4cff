#pragma once

#include "game/weapons/projectile_kinds.hpp"
#include "game/weapons/weapon_code.hpp"

namespace vyx {

/// What a packet says of a bullet, beyond where it starts.
struct BulletRecord {
    BulletKind kind = BulletKind::plain;
    double damage = 0;
    int pierce = 0;
    int bounce = 0;
    bool upgraded = false;
    WeaponCode weapon;
};

/// The last full record of one player's bullets, so that the next like it can travel as a single flag.
struct BulletMemory {
    BulletRecord last;
    int repeats = 0;  ///< Flags sent since.
};

/// Whether a record with this damage, as it travels, goes into the memory. Both ends must agree.
bool is_worth_remembering(double sent_damage);

/// What this machine last announced for the player in that roster slot.
BulletMemory& announced_bullets(int owner);

/// What it last received for that player. The host passes bullets on, so the two can differ.
BulletMemory& received_bullets(int owner);

/// Clears both for every slot.
void scr_set_mp_ammo();

}  // namespace vyx
