#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/entity_type.hpp"
#include "engine/scene/room.hpp"
#include "engine/scene/room_file.hpp"

namespace vyx {

struct RoomDefinition {
    std::string name;
    std::string file;  ///< Relative to the assets folder.
    /// The room's own code: after its entities are placed, before their room-start handlers.
    std::function<void()> on_enter;
};

/// All that the runtime has to be told about a game.
struct GameDefinition {
    std::vector<RoomDefinition> rooms;  ///< In the room order; the game starts in the first.
    /// The classes that room files and scripts can name.
    std::map<std::string, const EntityType*, std::less<>> types;
    /// Lines of a room file beyond the runtime's own, run in the order of the file.
    std::map<std::string, std::function<void(const Directive&)>, std::less<>> directives;
    /// For every room, once its size, speed and views are set and before anything is placed.
    std::function<void()> prepare_room;
    /// A file could not be saved, and still holds what it held before.
    std::function<void(const std::string& path)> on_save_failed;

    template <class... Types>
    void add_types() {
        (types.emplace(type_of<Types>().name, &type_of<Types>()), ...);
    }
    RoomDefinition& room(RoomId id) { return rooms.at(static_cast<std::size_t>(id)); }
};

}  // namespace vyx
