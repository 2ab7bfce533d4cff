#pragma once

#include "game/weapons/player_gun.hpp"

// The autopilot's judgement of weapons and targets.

namespace vyx {

class Navigator;
class ZombieBody;

/// The slot to fight with: the strongest gun that has rounds left, or else the katana.
Slot best_slot(const PlayerGun& gun);

/// The slot that a new gun should take.
Slot spare_slot(const PlayerGun& gun);

/// Whether that weapon would be better than any that is in hand and well supplied.
bool worth_buying(const PlayerGun& gun, Weapon offer);

/// Whether the best weapon in hand has to touch its victim.
bool fights_up_close(const PlayerGun& gun);

/// Where a shot does the most harm.
Vec2 weak_spot(const ZombieBody& zombie);

/// The zombie to shoot at from there. Null if none is in range and in the clear.
const ZombieBody* choose_victim(Vec2 from, double range, const Navigator& navigator);

}  // namespace vyx
