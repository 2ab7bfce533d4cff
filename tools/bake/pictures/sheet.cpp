/*
 * Turns a request for a contact sheet into strips of cells and hands them to the painter. Subjects
 * become stacks of sprites, the sprites that those stacks name are drawn, and each stack or font
 * then becomes a strip. Stamps and marks point into the drawn sprites and fonts, so both vectors
 * must stay alive and unmoved until paint_sheets returns.
 */
#include "bake/pictures/sheet.hpp"

#include <algorithm>
#include <cmath>

#include "bake/pictures/fonts.hpp"
#include "bake/pictures/frames.hpp"
#include "bake/pictures/sheet_painter.hpp"

namespace vyx::bake {
namespace {

const Place command_line{"sheet"};

/// One sprite of a stack.
struct StackItem {
    std::string name;
    std::optional<int> frame;
    Rgb tint = white;
};

using Stack = std::vector<StackItem>;

Stack read_stack(std::string_view text, const Library& library) {
    Stack stack;
    for (std::string_view word : split(text, "+")) {
        StackItem& item = stack.emplace_back();
        // The tint is cut off first, so the order is name, frame, tint: `door@2:red` gives the
        // tint `red` and leaves `door@2`, which then gives frame 2.
        if (const auto colon = word.find(':'); colon != word.npos) {
            item.tint = read_colour(word.substr(colon + 1), library.palette, command_line);
            word = word.substr(0, colon);
        }
        if (const auto at = word.find('@'); at != word.npos) {
            // strip_of uses this as an index, so a minus sign is dropped and 2.7 becomes 2.
            item.frame = static_cast<int>(std::abs(number_at(word.substr(at + 1), command_line)));
            word = word.substr(0, at);
        }
        item.name = word;
        // strip_of looks the sprite up without a check and relies on this one.
        if (!library.find_sprite(word)) throw SourceError(command_line, "there is no sprite `{}`", word);
    }
    return stack;
}

std::vector<Stack> choose_stacks(const std::vector<std::string>& subjects, const Library& library) {
    std::vector<Stack> stacks;
    for (const std::string& subject : subjects) {
        const std::size_t before = stacks.size();
        if (subject.find_first_of("+@:") != subject.npos) stacks.push_back(read_stack(subject, library));
        for (const auto& [name, table] : library.sprites) {
            const Place place = place_of(*table);
            // The slash makes `door` match `props/door.toml` but not `props/trapdoor.toml`.
            const bool in_file =
                place.file.ends_with('/' + subject) || place.file.ends_with('/' + subject + ".toml");
            if (matches(subject, name) || library.parts.folder_of(place) == subject || in_file)
                stacks.push_back({{name}});
        }
        // An empty stack counts as no match, because strip_of takes the front item. Comparing
        // sizes first keeps back() from being called without stacks.
        if (stacks.size() == before || stacks.back().empty())
            throw SourceError(command_line, "nothing matches `{}`", subject);
    }
    return stacks;
}

std::vector<Library::Declaration> sprites_in(const std::vector<Stack>& stacks, const Library& library) {
    std::vector<Library::Declaration> used = library.sprites;
    std::erase_if(used, [&](const Library::Declaration& sprite) {
        return std::ranges::none_of(stacks, [&](const Stack& stack) {
            return std::ranges::count(stack, sprite.name, &StackItem::name) > 0;
        });
    });
    return used;
}

// The first item is the base: it names the strip and gives the marks, and the later ones are
// stamped over it.
Strip strip_of(const Stack& stack, const std::vector<DrawnSprite>& sprites, const SheetRequest& request) {
    const auto drawn = [&](const StackItem& item) -> const DrawnSprite& {
        return *std::ranges::find(sprites, item.name,
                                  [](const DrawnSprite& sprite) { return sprite.source.info.name; });
    };
    const Sprite& base = drawn(stack.front()).source;
    Strip strip{.label = base.info.name + (stack.size() > 1 ? " +" : ""), .area = Box{}.grown(4)};
    if (!request.plain) strip.marks = &base.info;

    int frames = 1;
    // An item with a fixed frame asks for one cell only, so an 8-frame sprite with `hat@2` gives 8
    // cells.
    for (const StackItem& item : stack)
        frames = std::max(frames, item.frame ? 1 : drawn(item).source.frame_count());
    for (int frame = 0; frame < frames; ++frame) {
        // The requested ranges don't apply to a strip of one frame, which is always shown.
        if (frames > 1 && !in_ranges(request.frames, frame, command_line)) continue;
        Cell& cell = strip.cells.emplace_back(Cell{frames > 1 ? std::to_string(frame) : ""});
        for (const StackItem& item : stack) {
            const std::vector<Piece>& pieces = drawn(item).frames;
            // A shorter item starts again: with 3 frames, it shows frame 1 in cell 7, as 7 % 3 =
            // 1.
            cell.stamps.push_back({&pieces[item.frame.value_or(frame) % pieces.size()], {}, item.tint});
        }
    }
    return strip;
}

Strip specimen_of(const DrawnFont& font) {
    Strip strip{.label = font.name, .cells = {{}}};
    Vec2 pen;
    for (const char32_t code : std::u32string_view(
             U"ROUND 15 Press E to buy the Shotgun: $1200\nQuick zombies, 3/4 (Häßlich? É!) @#%&_")) {
        if (code == '\n') {
            pen = {0, pen.y + font.line_height};
            continue;
        }
        // A character that the font lacks is shown as `?`, so the font must have that one, or at()
        // throws.
        const DrawnGlyph& glyph = font.glyphs.at(font.glyphs.contains(code) ? code : '?');
        strip.cells[0].stamps.push_back({&glyph.piece, pen});
        pen.x += glyph.advance;
        strip.area = {0, 0, std::max(strip.area.right, pen.x), pen.y + font.line_height};
    }
    return strip;
}

}  // namespace

std::string write_sheets(const std::filesystem::path& assets, const SheetRequest& request,
                         const Cache& cache) {
    Library library(assets / "sprites");
    library.read_parts();
    std::vector<std::string> subjects = request.subjects;
    // The default goes in before `fonts` is taken out, so a request for `fonts` alone draws no
    // sprites, and an empty request draws no fonts.
    if (subjects.empty()) subjects = {"*"};
    const bool with_fonts = std::erase(subjects, "fonts") > 0;
    const std::vector<Stack> stacks = choose_stacks(subjects, library);
    const std::vector<DrawnSprite> sprites = draw_sprites(library, sprites_in(stacks, library), cache);
    const std::vector<DrawnFont> fonts =
        draw_fonts(with_fonts ? read_toml(assets / "fonts.toml") : toml::table{});

    std::vector<Strip> strips;
    strips.reserve(stacks.size() + fonts.size());
    for (const Stack& stack : stacks) strips.push_back(strip_of(stack, sprites, request));
    for (const DrawnFont& font : fonts) strips.push_back(specimen_of(font));
    const Rgb background = read_colour(request.background, library.palette, command_line);

    std::string report;
    for (const auto& file : paint_sheets(strips, request.zoom, background, request.file))
        report += file.string() + '\n';
    return report + warnings(sprites, 20);
}

}  // namespace vyx::bake
