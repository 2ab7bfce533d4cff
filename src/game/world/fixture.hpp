#pragma once

#include <string>
#include <string_view>

#include "engine/math/geometry.hpp"

namespace vyx {

class Entity;
class LocalPlayer;
class SpawnOpener;

// What the things that a map sells have in common.

/// A prompt such as "100$#Click to activate".
std::string priced(double price, std::string_view action);

/// Whether the player is there, and near enough to use the thing.
bool within_reach(const LocalPlayer* player, const Entity& thing);

/// The player who has just used the thing and paid for it, or null.
LocalPlayer* sell(const Entity& thing, double price);

// A downed ally's own prompt comes first, so a thing makes no offer while one of these holds.

bool downed_bot_beside(const Entity& thing);
/// A bot on its origin, or a remote player beside it.
bool downed_ally_on(const Entity& thing);

/// Player 1 may say something about a new weapon.
void remark_on_new_weapon();

/// Opens its spawn points. Where it names no first one, the spawn place nearest to `from` stands in.
void open_spawns(const SpawnOpener& opener, Vec2 from);

}  // namespace vyx
