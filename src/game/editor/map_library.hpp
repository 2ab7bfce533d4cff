#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/image.hpp"
#include "game/editor/map_file.hpp"
#include "wire/web_replies.hpp"

// The player's custom maps: their files in `levels/`, and the list of their names.

namespace vyx {

/// The working copy that `room_editor_play` builds.
inline constexpr std::string_view temp_map_file = "temp_map.zmap";

/// The endings of a map's files.
namespace map_part {
inline constexpr std::string_view editable = ".zmap";
inline constexpr std::string_view playable = ".rtpzmap";
inline constexpr std::string_view preview = ".png";
inline constexpr std::string_view preview_text = ".zpic";
inline constexpr std::string_view icon = "(rtp).png";
}  // namespace map_part

inline constexpr Vec2 preview_size{480, 320};
inline constexpr Vec2 icon_size{202, 151};

/// The one place where a map's name becomes a path. A name that no map may have gives a path that can be
/// neither read nor written.
std::string map_path(std::string_view name, std::string_view ending);

bool map_has(std::string_view name, std::string_view ending);

/// Every name ever listed, in order, whether or not its files are still there.
std::vector<std::string> listed_maps();
/// Adds a name to the end of the list, unless it is on it.
void list_map(std::string_view name);

/// Deletes its files. Its name stays on the list.
void delete_map(std::string_view name);

/// Nothing when the file is missing, unreadable or too large.
std::optional<MapFile> read_map(std::string_view path);

/// The most that a map's preview or icon may measure on a side: a little over the game's own, 480x320 and
/// 202x151, and as much as the web service takes.
inline constexpr std::uint32_t max_picture_side = wire::max_icon_side;

/// Nothing for what is no PNG, one that would be dear to decode, or one larger than a preview or an icon.
std::optional<Image> decode_map_picture(std::string_view bytes);
/// A map's preview or icon as its file holds it; empty when it is missing or far too large.
std::string read_map_picture(std::string_view name, std::string_view ending);

/// A map's picture may come from anyone: from a Workshop item, the web service or a file that was put in
/// `levels/`. Under every bound above one costs the game some 25 ms to decode, so the game decodes one a
/// frame and no more, wherever it shows them. Whether this frame's turn is still to be had.
bool picture_turn_free();
/// Takes this frame's turn, which must be free, to decode the picture.
std::optional<Image> decode_in_picture_turn(std::string_view bytes);
/// The turns taken since the game started.
std::uint64_t pictures_decoded();

}  // namespace vyx
