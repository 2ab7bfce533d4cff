#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/editor/catalogue.hpp"
#include "game/world/terrain.hpp"

// The text of a custom map. docs/editor.md describes it.

namespace vyx {

// A file stores no width, so these can never change.
inline constexpr int map_columns = 120;
inline constexpr int map_rows = 60;
inline constexpr double map_width = map_columns * cell_size;
inline constexpr double map_height = map_rows * cell_size;

inline constexpr std::size_t max_map_bytes = 1 << 20;
inline constexpr int max_description_length = 100;

struct DecorationEntry {
    PieceKind kind;
    Vec2 position;

    friend bool operator==(const DecorationEntry&, const DecorationEntry&) = default;
};

struct ObjectEntry {
    PieceKind kind;
    Vec2 position;
    int linked_to_id = 0;  ///< A secondary spawn's door; 0 for none.
    int my_id = 0;

    friend bool operator==(const ObjectEntry&, const ObjectEntry&) = default;
};

/// Two choices of `theme`.
struct MapThemes {
    int music = 1;
    int background = 1;

    friend bool operator==(MapThemes, MapThemes) = default;
};

struct MapFile {
    BlockGrid blocks{map_columns, map_rows, std::vector<int>(map_columns* map_rows)};
    std::optional<MapThemes> themes;
    std::optional<std::string> description;
    std::optional<std::string> project_name;  ///< Only a test map carries it.
    std::vector<DecorationEntry> decorations;
    std::vector<ObjectEntry> objects;
};

/// Reads any text. What is out of range is left out, so every code, kind and choice of the result is valid.
MapFile parse_map(std::string_view text);
std::string serialise_map(const MapFile& map);

/// A file leaves out any decoration or object on the map's top or left edge, so none may stand there.
constexpr bool can_be_stored(Vec2 position) {
    return position.x != 0 && position.y != 0;
}

/// Whether a text from outside is worth keeping as a map.
bool looks_like_map(std::string_view text);

enum class Packing { pack, unpack };

/// Shortens the text of a line's runs, or restores it.
std::string scr_editor_pack_map(std::string_view text, Packing mode);

}  // namespace vyx
