// What the fields of the packets can carry, against the game's own lists. A zombie kind, a weapon or any
// other value that is added to the game, but not to the field that carries it, stops the build here: other
// players' games would drop every packet that names it.

#include "game/rooms.hpp"
#include "game/rounds/power_ups.hpp"
#include "game/rounds/zombie_body.hpp"
#include "game/rounds/zombie_kind.hpp"
#include "game/weapons/projectile_kinds.hpp"
#include "game/weapons/weapon_code.hpp"
#include "game/world/device.hpp"
#include "wire/messages.hpp"

namespace vyx {

static_assert(wire::carries_every<decltype(wire::ZombieSpawn::type), ZombieKind>(),
              "a zombie's spawn record carries its kind");
static_assert(wire::carries_every<decltype(wire::BulletProperties::kind), BulletKind>(),
              "a bullet's properties carry its kind");
static_assert(wire::carries_every<decltype(wire::PowerupDrop::kind), PowerUp>(),
              "a dropped power-up carries its kind");
static_assert(wire::carries_every<decltype(wire::TurretSync::level), TurretKind>(),
              "a turret carries its kind");

static_assert(wire::carries_every<wire::WeaponNumber, Weapon>(), "players and bullets carry their weapon");
static_assert(WeaponCode{static_cast<Weapon>(last_weapon), true}.number() <= wire::WeaponNumber::most,
              "an upgraded weapon's number fits too");

static_assert(wire::MapNumber::least == 1 && wire::MapNumber::most == std::ssize(builtin_maps));
// Votes name a map, or any map after the last; the roster's 0 is no vote.
static_assert(decltype(wire::MapVoteCast::map)::least == 1 &&
              decltype(wire::MapVoteCast::map)::most == std::ssize(builtin_maps) + 1);
static_assert(decltype(wire::RosterEntry::vote)::least == 0 &&
              decltype(wire::RosterEntry::vote)::most == std::ssize(builtin_maps) + 1);

static_assert(wire::ClothesColour::least == 1 && wire::ClothesColour::most == std::ssize(zombie_tints),
              "a clothes colour is a place in the tints, counted from 1");

}  // namespace vyx
