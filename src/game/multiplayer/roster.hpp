#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/gfx/colour.hpp"
#include "game/core/perks.hpp"
#include "game/weapons/projectile_kinds.hpp"
#include "game/weapons/weapon_code.hpp"
#include "wire/messages.hpp"

namespace vyx {

class obj_zombie;

using wire::host_slot;
inline constexpr std::array roster_slots{1, 2, 3, 4};
static_assert(roster_slots.size() == wire::slot_count);

/// What is known of the player in one roster slot.
struct RosterEntry {
    std::string name = wire::free_slot_name;
    int level = 0;
    int hair = 0;
    int torso = 0;
    Colour pants = Colour::black;
    WeaponCode weapon;  ///< The favourite.
    int run_skill = 0;
    int melee = 0;
    Perk perk = Perk::none;
    bool dual_guns = false;

    bool ready = false;
    int vote = 0;         ///< 1 to 7; 0 for none.
    bool paused = false;  ///< In a dialog, or typing.
    int kills = 0;
    int money = 50;
    double counter = 0;  ///< On the host: seconds on the clock since this player was last heard.

    bool taken() const { return name != wire::free_slot_name; }
};

/// The players of the session, by slot. Slot 0 is where `mp_id` points until a joiner has been given its own.
struct Roster {
    std::array<RosterEntry, roster_slots.size() + 1> slots{RosterEntry{.name = "not_in_here"}};

    RosterEntry& operator[](int slot) { return slots.at(static_cast<std::size_t>(slot)); }
};

/// Each new lobby starts it afresh.
Roster& roster();

/// Whether the name is one of the game's makers', which the lobby and the name tags mark.
bool is_developer(std::string_view name);

/// Counts a dead zombie for that slot, unless some slot has it already. Nothing outside multiplayer.
void credit_roster_kill(obj_zombie& zombie, int slot);

}  // namespace vyx
