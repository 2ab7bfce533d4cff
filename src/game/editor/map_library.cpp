/*
 * Turns map names into paths under `levels/`, keeps the numbered list of names, and reads and
 * decodes the maps' files. The functions that take a name go through map_path for their files, so
 * its test of the name covers them. All picture turns share one PictureTurns, whichever page takes
 * them.
 */
#include "game/editor/map_library.hpp"

#include "engine/engine.hpp"
#include "game/editor/custom_maps.hpp"
#include "wire/names.hpp"
#include "wire/png_walk.hpp"

namespace vyx {
namespace {

constexpr std::string_view list_file = "level_data.dat";
constexpr std::string_view list_section = "levels";

constexpr std::size_t max_picture_bytes = 4 << 20;

std::string list_key(std::size_t number) {
    return fmt::format("level{}", number);
}

}  // namespace

std::string map_path(std::string_view name, std::string_view ending) {
    return wire::is_map_name(name) ? fmt::format("levels/{}{}", name, ending) : std::string();
}

bool map_has(std::string_view name, std::string_view ending) {
    return files().exists(map_path(name, ending));
}

std::vector<std::string> listed_maps() {
    const IniFile& list = ini(list_file);
    std::vector<std::string> names;
    // Keys count from 1, and the first one missing ends the list. With level1, level2 and level4
    // this gives two names; list_map would then fill level3, and level4 would count again.
    while (list.has(list_section, list_key(names.size() + 1)))
        names.push_back(list.text(list_section, list_key(names.size() + 1)));
    return names;
}

void list_map(std::string_view name) {
    const std::vector<std::string> names = listed_maps();
    if (std::ranges::count(names, name) == 0)
        ini(list_file).set(list_section, list_key(names.size() + 1), name);
}

void delete_map(std::string_view name) {
    using namespace map_part;
    for (const std::string_view ending : {preview, editable, preview_text, icon, playable})
        files().remove(map_path(name, ending));
}

std::optional<MapFile> read_map(std::string_view path) {
    const auto text = files().read(path, max_map_bytes);
    return text ? std::optional(parse_map(*text)) : std::nullopt;
}

std::optional<Image> decode_map_picture(std::string_view bytes) {
    // Both tests come before decode_png, so a picture that fails them costs no decoding.
    if (bytes.size() > max_picture_bytes || !wire::is_cheap_png(bytes, max_picture_side)) return std::nullopt;
    return decode_png(bytes, static_cast<int>(max_picture_side));
}

std::string read_map_picture(std::string_view name, std::string_view ending) {
    return files().read(map_path(name, ending), max_picture_bytes).value_or("");
}

namespace {

struct PictureTurns {
    std::optional<std::uint64_t> last_frame;  ///< In which the last turn was taken.
    std::uint64_t decoded = 0;
};

}  // namespace

bool picture_turn_free() {
    // Before the first turn `last_frame` is empty and differs from any frame number, so the turn
    // is free.
    return shared<PictureTurns>().last_frame != frame_number();
}

std::optional<Image> decode_in_picture_turn(std::string_view bytes) {
    PictureTurns& turns = shared<PictureTurns>();
    // The turn is spent and counted before decoding, so a picture that fails uses up the frame as
    // well.
    turns.last_frame = frame_number();
    ++turns.decoded;
    return decode_map_picture(bytes);
}

std::uint64_t pictures_decoded() {
    return shared<PictureTurns>().decoded;
}

bool stage_custom_map(std::string_view name) {
    // Saving writes no playable file; an export or a download does.
    return files().copy(map_path(name, map_part::playable), temp_map_file);
}

}  // namespace vyx
