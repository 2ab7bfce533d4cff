#pragma once

#include <array>
#include <string_view>

#include "game/editor/map_library.hpp"

// What a Workshop item holds: an ini file with the map's name, and three files of that name.

namespace vyx::workshop_item {

inline constexpr std::string_view name_file = "filename.txt";
inline constexpr std::string_view name_section = "filename";
inline constexpr std::string_view name_key = "name";

/// Of the playable map. The pictures keep their endings.
inline constexpr std::string_view map_ending = ".txt";
inline constexpr std::array pictures{map_part::icon, map_part::preview};

}  // namespace vyx::workshop_item
