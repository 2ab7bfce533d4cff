#pragma once

#include <filesystem>

#include "engine/game_definition.hpp"

namespace vyx {

/// Sets `room()` afresh from a room's file and places what the file lists. Throws AssetError.
void load_room(const GameDefinition& game, RoomId id, const std::filesystem::path& assets);

}  // namespace vyx
