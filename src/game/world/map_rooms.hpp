#pragma once

namespace vyx {

struct GameDefinition;

/// Teaches room files the lines that maps are written in (see docs/maps.md), and gives each built-in map its
/// start-up code.
void set_up_map_rooms(GameDefinition& game);

}  // namespace vyx
