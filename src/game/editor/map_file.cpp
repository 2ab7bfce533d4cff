/*
 * Turns the text of a map into a MapFile and back. Reading goes over the text twice: the lines
 * above `[END]` feed one CellCursor, which lays their runs into the grid, and then the whole text
 * is parsed as an INI file, whose section END holds settings, decorations and objects in base64.
 * Writing produces the same layout, so both directions have to change together. Reading drops or
 * replaces what it cannot use and reports no error.
 */
#include "game/editor/map_file.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "wire/names.hpp"

namespace vyx {
namespace {

constexpr std::string_view end_line = "[END]";
constexpr std::string_view entries_section = "END";

constexpr std::size_t full_line_length = 187;  ///< Of runs, before packing.
// More than block_lines can reach: a line still open at the start of a row holds under 187
// characters, so at most 46 runs of four or more characters, and the row adds at most 120.
constexpr int max_runs_per_line = 1001;
constexpr int max_decorations = 10000;
constexpr int max_objects = 1000;
constexpr int max_number = 1000000;

// Reading

/// The numbers of an entry. One that is missing, or no number, is 0.
class Fields {
public:
    // Text that does not decode counts as empty, so its fields all read as 0. Its position is then
    // 0, 0, and read_entries drops the entry.
    explicit Fields(std::string_view base64) {
        const std::string text = decode_base64(base64).value_or("");
        for (const std::string_view field : split(text, '|'))
            numbers.push_back(std::clamp(round_even(parse_real(field).value_or(0)), -max_number, max_number));
    }

    int operator[](std::size_t index) const { return index < numbers.size() ? numbers[index] : 0; }
    PieceKind kind() const { return {(*this)[0], (*this)[1]}; }
    Vec2 position() const { return {1.0 * (*this)[2], 1.0 * (*this)[3]}; }

private:
    std::vector<int> numbers;
};

/// The entries numbered from 0 up to the first gap, but for those that cannot be stored.
std::vector<Fields> read_entries(const IniFile& file, char prefix, int most) {
    std::vector<Fields> entries;
    for (int number = 0; number < most; ++number) {
        const std::string key = fmt::format("{}{}", prefix, number);
        // With D0, D1 and D3 present, reading ends at D2 and D3 is left out. An entry dropped
        // below for its position is no gap: the numbers after it are still read.
        if (!file.has(entries_section, key)) break;
        Fields fields(file.text(entries_section, key));
        if (can_be_stored(fields.position())) entries.push_back(std::move(fields));
    }
    return entries;
}

void read_pieces(const IniFile& file, MapFile& map) {
    constexpr int last_category = decoration_categories.size();
    for (const Fields& fields : read_entries(file, 'D', max_decorations)) {
        PieceKind kind = fields.kind();
        // A category one past the last is played with the last one's pictures, so it is read as that one.
        if (kind.category == last_category + 1) kind.category = last_category;
        if (is_among(decoration_categories, kind)) map.decorations.push_back({kind, fields.position()});
    }
    for (const Fields& fields : read_entries(file, 'O', max_objects)) {
        if (is_among(object_categories, fields.kind()))
            map.objects.push_back({fields.kind(), fields.position(), fields[4], fields[5]});
    }
}

void read_settings(const IniFile& file, MapFile& map) {
    const auto text_of = [&](std::string_view key) {
        return file.has(entries_section, key) ? decode_base64(file.text(entries_section, key)) : std::nullopt;
    };
    const auto choice = [](int number) { return number >= 1 && number <= theme_count ? number : 1; };

    // Fields reads a failed decoding as zeros, so text_of first has to tell whether S1 is there
    // and decodes. If not, the themes stay unset; a number out of range becomes 1.
    if (text_of("S1")) {
        const Fields fields(file.text(entries_section, "S1"));
        map.themes = {choice(fields[0]), choice(fields[1])};
    }
    if (const auto text = text_of("S2")) map.description = first_characters(*text, max_description_length);
    if (const auto name = text_of("S3"); name && wire::is_map_name(*name)) map.project_name = name;
}

/// Lays runs into a grid. The first cell of a file is a lead-in, which belongs to no row.
class CellCursor {
public:
    explicit CellCursor(BlockGrid& grid) : codes(grid.codes) {}

    // Lines only group the runs: `next` carries on from line to line, and a run may cross the end
    // of a row. In `1*0,3*2` the first run takes `next` from -1 to 0, past the lead-in, and the
    // second covers cells 0, 1 and 2. A run without `*` has code 0.
    void read_line(std::string_view line) {
        const std::string text = scr_editor_pack_map(decode_base64(line).value_or(""), Packing::unpack);
        for (int runs = 0; const std::string_view run : split(text, ',')) {
            if (++runs > max_runs_per_line) break;
            const auto parts = split(run, '*');
            apply(parse_int(parts[0]).value_or(0), parts.size() > 1 ? parse_int(parts[1]).value_or(0) : 0);
        }
    }

private:
    void apply(int count, int code) {
        // The end of the grid bounds the loop, however large the count. A code that is neither
        // ground nor wall still moves `next` on, so later cells keep their places and its own stay
        // 0.
        for (; count > 0 && next < std::ssize(codes); --count, ++next) {
            if (next >= 0 && (is_ground(code) || is_wall(code))) codes[next] = code;
        }
    }

    std::vector<int>& codes;
    int next = -1;
};

// Writing

std::string block_lines(const BlockGrid& grid) {
    std::string lines;
    std::string pending;
    const auto end_block_line = [&] {
        lines += encode_base64(scr_editor_pack_map(std::exchange(pending, {}), Packing::pack)) + '\n';
    };

    // The first run starts with one cell of code 0, the lead-in that CellCursor skips. An empty
    // map of 120 by 60 cells is therefore the single run `7201*0`.
    int code = 0;
    int count = 1;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column, ++count) {
            if (grid.at(column, row) == code) continue;
            pending += fmt::format("{}*{},", std::exchange(count, 0), code);
            code = grid.at(column, row);
        }
        // The open run stays in `count` and `code` and goes to a later line, so a break here
        // splits no run.
        if (pending.size() >= full_line_length) end_block_line();
    }
    pending += fmt::format("{}*{}", count, code);
    end_block_line();
    return lines;
}

std::string piece_fields(PieceKind kind, Vec2 at) {
    return fmt::format("{}|{}|{}|{}|", kind.category, kind.frame, round_even(at.x), round_even(at.y));
}

}  // namespace

MapFile parse_map(std::string_view text) {
    MapFile map;
    CellCursor cursor(map.blocks);
    for (const std::string_view line : split_lines(text)) {
        if (line == end_line) break;
        cursor.read_line(line);
    }
    IniFile entries;
    entries.parse(text);
    read_settings(entries, map);
    read_pieces(entries, map);
    return map;
}

std::string serialise_map(const MapFile& map) {
    std::string text = block_lines(map.blocks).append(end_line);
    const auto add = [&text](char prefix, int number, std::string_view value) {
        text += fmt::format("\n{}{}={}", prefix, number, encode_base64(value));
    };
    if (map.themes) add('S', 1, fmt::format("{}|{}|", map.themes->music, map.themes->background));
    if (map.description) add('S', 2, *map.description);
    if (map.project_name) add('S', 3, *map.project_name);
    // Numbers have to run from 0 without gaps, as read_entries stops at the first one missing.
    for (int number = 0; const DecorationEntry& entry : map.decorations)
        add('D', number++, piece_fields(entry.kind, entry.position));
    for (int number = 0; const ObjectEntry& entry : map.objects) {
        add('O', number++,
            fmt::format("{}{}|{}|", piece_fields(entry.kind, entry.position), entry.linked_to_id,
                        entry.my_id));
    }
    return text;
}

bool looks_like_map(std::string_view text) {
    return text.size() <= max_map_bytes && std::ranges::count(split_lines(text), end_line) > 0;
}

std::string scr_editor_pack_map(std::string_view text, Packing mode) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZO";
    std::string result(text);
    const auto exchange = [&](int code, std::string_view letter) {
        const std::string plain = fmt::format("*{}", code);
        result =
            mode == Packing::pack ? replace_all(result, plain, letter) : replace_all(result, letter, plain);
    };
    exchange(0, "!");
    // Replacement goes by text alone, so `*1` is also found at the start of a longer code.
    // Unpacking turns `a2` back into `*12`, so the digits left over still belong to their code.
    for (int number = 1; number <= std::ssize(alphabet); ++number) {
        const std::string_view capital = alphabet.substr(number - 1, 1);
        exchange(number + wall_code_offset, capital);
        exchange(number, lower_case(capital));
    }
    return result;
}

}  // namespace vyx
