#pragma once

#include <optional>
#include <string_view>

#include "game/multiplayer/roster.hpp"
#include "wire/messages.hpp"

// The roster as it travels.

namespace vyx {

inline constexpr std::array joiner_slots{2, 3, 4};

/// The first joiner's slot that holds exactly this name.
std::optional<int> joiner_slot_of(std::string_view name);

std::optional<int> free_joiner_slot();

/// The local player's.
wire::JoinRequest join_request();

/// Fills in who a joiner is and how they look.
void take_join_request(RosterEntry& player, const wire::JoinRequest& request);

wire::Roster roster_push();

/// Copies the host's roster, and sets `mp_id` to the last slot that holds our name.
void take_roster_push(const wire::Roster& push);

}  // namespace vyx
