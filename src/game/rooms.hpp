#pragma once

#include <array>
#include <optional>

#include "engine/scene/room.hpp"

namespace vyx {

// In the room order: start-up goes on from the first to the second.

inline constexpr RoomId room_loading{0};
inline constexpr RoomId room_main_menu{1};
inline constexpr RoomId room_game_settings{2};
inline constexpr RoomId room_select_map{3};
inline constexpr RoomId room_player{4};
inline constexpr RoomId room_rank{5};
inline constexpr RoomId room_settings{6};
inline constexpr RoomId room_help{7};
inline constexpr RoomId room_credits{8};
inline constexpr RoomId room_button_layout{9};
inline constexpr RoomId room_login{10};
inline constexpr RoomId room_mp_lobby{11};
inline constexpr RoomId room_editor{12};
inline constexpr RoomId map_test{13};
inline constexpr RoomId map_city{14};
inline constexpr RoomId map_factory{15};
inline constexpr RoomId map_arise{16};
inline constexpr RoomId map_area{17};
inline constexpr RoomId map_homerun{18};
inline constexpr RoomId room_editor_play{19};
inline constexpr RoomId room_social{20};
inline constexpr RoomId room_control_schemes{21};

/// A map's place here is its index in the carousel and in the profile; packets count from 1.
inline constexpr std::array builtin_maps{map_test, map_city, map_factory, map_arise, map_area, map_homerun};

inline bool in_room(RoomId id) {
    return room().id == id;
}

/// The index of the built-in map being played. Empty in every other room.
inline std::optional<int> current_map() {
    for (int index = 0; index < std::ssize(builtin_maps); ++index) {
        if (in_room(builtin_maps[index])) return index;
    }
    return std::nullopt;
}

}  // namespace vyx
