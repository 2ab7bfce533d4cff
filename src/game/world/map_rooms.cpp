/*
 * Room files become maps through handlers for their `light`, `grid` and `decor` lines, registered
 * by `set_up_map_rooms`. The lines share one `MapLight`: `grid` and `decor` copy its colour when
 * they run, so a `light` line affects only those handled after it. Bad input ends in `line.fail`,
 * which must not return, as some callers have no result to give after it. Entering a built-in map
 * starts its music and its background.
 */
#include "game/world/map_rooms.hpp"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "engine/game_definition.hpp"
#include "game/core/depths.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/world/scenery.hpp"
#include "game/world/terrain.hpp"

namespace vyx {
namespace {

// The themes stand in the order of `builtin_maps`, since both are read with one index. The size
// comes from that list, so a map added there without a theme here would silently get a zero
// `SoundId`.
constexpr std::array<SoundId, builtin_maps.size()> map_themes{
    snd_hospital_theme, snd_music2, snd_music3, snd_arise_theme, snd_area_theme, snd_homerun_theme};
constexpr int music_priority = 70;

constexpr char empty_cell = '.';

/// The map's own light, which tints its back walls and its decorations.
struct MapLight {
    Colour colour = Colour::white;
};

void read_light(const Directive& line) {
    const auto part = [&](std::size_t index) { return round_even(line.number(index)); };
    shared<MapLight>().colour = rgb(part(0), part(1), part(2));
}

/// The block code of a tile set's name, such as "ground_rock" or "wall_cave".
int block_code(const Directive& line, std::string_view name) {
    const SpriteId wanted = sprite_named(fmt::format("spr_{}", name));
    // Codes start at 1 because 0 is the empty cell. An unknown sprite name skips the search, so it
    // cannot match a code that has no tile set.
    for (int code = 1; wanted != SpriteId::none && code <= wall_code_offset + wall_set_count; ++code) {
        if (tile_set(code) == wanted) return code;
    }
    line.fail(fmt::format("no tile set is named '{}'", name));
}

std::map<char, int> read_legend(const Directive& line) {
    // The dot is known from the start, so a map need not list it.
    std::map<char, int> legend{{empty_cell, 0}};
    for (const auto& [letter, name] : line.settings) {
        if (letter.size() != 1) line.fail(fmt::format("'{}' is more than one character", letter));
        legend[letter.front()] = block_code(line, name);
    }
    return legend;
}

/// The grid gets one more cell all round, a copy of its neighbour, so that no tile shows an edge at the
/// room's.
BlockGrid read_grid(const Directive& line) {
    const int columns = round_even(room().width / cell_size);
    const int rows = round_even(room().height / cell_size);
    if (std::ssize(line.body) != rows) line.fail(fmt::format("the grid needs {} rows", rows));

    const auto legend = read_legend(line);
    BlockGrid grid{.columns = columns + 2, .rows = rows + 2};
    // Rows and columns run from -1 to one past the end, and clamping makes the extra ones repeat
    // the edge: row -1 reads row 0. A room of 20 by 15 cells gives 22 by 17, or 374 codes.
    for (int row = -1; row <= rows; ++row) {
        const int number = std::clamp(row, 0, rows - 1);
        // Only the text up to the first space counts as cells, so whatever follows it on the row
        // is ignored.
        const std::string_view cells = split(trimmed(line.body[number]), ' ').front();
        if (std::ssize(cells) != columns) line.fail(fmt::format("row {} needs {} cells", number, columns));
        for (int column = -1; column <= columns; ++column) {
            const char letter = cells[std::clamp(column, 0, columns - 1)];
            if (!legend.contains(letter)) line.fail(fmt::format("'{}' is not in the legend", letter));
            // Codes are stored row by row, so the file's cell (column, row) ends up at index (row
            // + 1) * (columns + 2) + column + 1.
            grid.codes.push_back(legend.at(letter));
        }
    }
    return grid;
}

void build_grid(const Directive& line) {
    const BlockGrid grid = read_grid(line);
    // Starting one cell up and to the left puts the border outside the room and the file's first
    // cell at the room's corner.
    const Vec2 origin{-cell_size, -cell_size};
    build_terrain(grid, origin,
                  {.light = shared<MapLight>().colour, .joined_ground = true, .buried_things = true});
}

Tile decoration_named(const Directive& line, std::string_view name) {
    // Sheets are searched in their listed order, so a name found in two of them means the earlier
    // one.
    for (const SpriteId sheet : decoration_sheets()) {
        const auto& names = sprite_info(sheet).frame_names;
        if (const auto found = names.find(name); found != names.end())
            return {.sprite = sheet, .frame = found->second, .depth = depths::decoration};
    }
    line.fail(fmt::format("no decoration is named '{}'", name));
}

/// `decor Y NAME:X NAME:X:flip ...`
void decorate(const Directive& line) {
    // Word 0 is the height shared by the whole line, so the decorations start at word 1.
    for (std::size_t index = 1; index < line.words.size(); ++index) {
        const auto parts = split(line.word(index), ':');
        const bool flipped = parts.size() == 3 && parts[2] == "flip";
        // A third part other than `flip`, or a missing or malformed X, leaves this empty, and one
        // message covers every case.
        const auto x = parts.size() == 2 || flipped ? parse_real(parts[1]) : std::nullopt;
        if (!x) line.fail(fmt::format("'{}' is neither NAME:X nor NAME:X:flip", line.word(index)));

        Tile tile = decoration_named(line, parts[0]);
        tile.position = {*x, line.number(0)};
        tile.style = {.xscale = flipped ? -1.0 : 1.0, .tint = shared<MapLight>().colour};
        add_tile(tile);
    }
}

void enter_map(SoundId theme) {
    start_map_music(theme);
    create<obj_manual_background>();
    view().visible = true;
}

}  // namespace

void start_map_music(SoundId theme) {
    // This comes first, or it would silence the new track too.
    stop_all_sounds();
    Globals& game = global();
    game.map_music = game.music_playing = in_challenge() ? snd_challenge : theme;
    // A game that was left during a boss fight has left the track faded out.
    set_sound_gain(game.map_music, game.music_gain);
    if (music_switched_on()) play_sound(game.map_music, {.priority = music_priority, .loop = true});
}

std::span<const SpriteId> decoration_sheets() {
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr std::array sheets{spr_deco_hospital, spr_deco_red_snow, spr_deco_mall,
                                       spr_deco_arise,    spr_deco_general,  spr_deco_area};
    return sheets;
}

void set_up_map_rooms(GameDefinition& game) {
    game.directives["light"] = read_light;
    game.directives["grid"] = build_grid;
    game.directives["decor"] = decorate;
    // `map` is captured by value: the handler runs long after this loop, when a reference would
    // dangle.
    for (std::size_t map = 0; map < builtin_maps.size(); ++map)
        game.room(builtin_maps[map]).on_enter = [map] { enter_map(map_themes[map]); };
}

}  // namespace vyx
