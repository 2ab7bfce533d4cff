/*
 * Lays strips of cells out in rows on sheets and paints each sheet to a PNG file. Layout places
 * all the cells first, moving one pen along a row, down to the next row and on to the next sheet;
 * only then are the sheets painted, in parallel, each to its own file. The placed cells point into
 * the caller's strips, which must not move or change until paint_sheets returns.
 */
#include "bake/pictures/sheet_painter.hpp"

#include <algorithm>
#include <cmath>

#include "bake/common/parallel.hpp"
#include "bake/pictures/surface.hpp"

namespace vyx::bake {
namespace {

// In pixels.
constexpr Vec2 sheet_size{1400, 1000};
constexpr double gap = 4;
constexpr double label_height = 16;
// An estimate, as the layout has no cairo context to measure a label with.
constexpr double letter_width = 7.3;

struct PlacedCell {
    const Strip* strip;
    const Cell* cell;
    Box frame;  ///< On the sheet.
    Vec2 origin;
    double zoom;
};

using Sheet = std::vector<PlacedCell>;

// One area serves all the cells of a strip, so its frames line up. It is rounded outwards, then
// grown by 1: sides at -3.2 and 5.1 become -5 and 7.
Box area_shown(const Strip& strip) {
    Box all = strip.area;
    const auto include = [&](const Box& box) {
        all = {std::min(all.left, box.left), std::min(all.top, box.top), std::max(all.right, box.right),
               std::max(all.bottom, box.bottom)};
    };
    if (strip.marks) include(strip.marks->box);
    for (const Cell& cell : strip.cells) {
        for (const Stamp& stamp : cell.stamps) {
            if (!stamp.piece->empty()) include(stamp.piece->area.moved(stamp.offset));
        }
    }
    return Box{std::floor(all.left), std::floor(all.top), std::ceil(all.right), std::ceil(all.bottom)}.grown(
        1);
}

class Layout {
public:
    void add(const Strip& strip, double wanted_zoom) {
        const Box area = area_shown(strip);
        // Lowers the zoom until one cell fits on a sheet: an area of 500 by 100 gets at most 1392
        // / 500, about 2.78.
        const double zoom =
            std::min({wanted_zoom, (sheet_size.x - 2 * gap) / area.width(), sheet_size.y / area.height()});
        const Vec2 size{std::floor(area.width() * zoom), std::floor(area.height() * zoom)};
        const double label_width = std::ceil(letter_width * double(strip.label.size()));
        // A strip that doesn't fit in the rest of the row starts a new one; if it is longer than a
        // whole row, the loop below wraps it.
        if (pen_.x + std::max(label_width, (size.x + gap) * double(strip.cells.size())) > sheet_size.x)
            new_row();
        const double label_end = pen_.x + label_width;
        for (const Cell& cell : strip.cells) {
            if (pen_.x + size.x > sheet_size.x) new_row();
            // Checked after the row, since a new row moves the pen down. A cell too tall for the
            // top of a sheet stays there, or an empty sheet would be left behind.
            if (pen_.y + size.y > sheet_size.y && pen_.y > label_height) new_sheet();
            // The area's corner lands on the pen: with a left of -5, zoom 4 and the pen at 4, the
            // origin is at 24.
            sheets.back().push_back({&strip, &cell, Box{0, 0, size.x, size.y}.moved(pen_),
                                     pen_ - Vec2{area.left, area.top} * zoom, zoom});
            pen_.x += size.x + gap;
            row_height_ = std::max(row_height_, size.y + gap + label_height);
        }
        // A label wider than its cells pushes the next strip along, so that labels do not overlap.
        pen_.x = std::max(pen_.x, label_end) + 2 * gap;
    }

    // Starts with one empty sheet, so back() is valid and a file is written even without strips.
    std::vector<Sheet> sheets{1};

private:
    void new_row() {
        pen_ = {gap, pen_.y + row_height_};
        row_height_ = 0;
    }

    void new_sheet() {
        sheets.emplace_back();
        pen_ = {gap, label_height};
        row_height_ = 0;
    }

    Vec2 pen_{gap, label_height};
    double row_height_ = 0;
};

void set_colour(cairo_t* context, Rgb colour, double alpha = 1) {
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, alpha);
}

void add_rectangle(cairo_t* context, const Box& box) {
    cairo_rectangle(context, box.left, box.top, box.width(), box.height());
}

Box on_sheet(const Box& box, const PlacedCell& placed) {
    const double zoom = placed.zoom;
    return Box{box.left * zoom, box.top * zoom, box.right * zoom, box.bottom * zoom}.moved(placed.origin);
}

void paint_stamp(cairo_t* context, const Stamp& stamp, const PlacedCell& placed) {
    const Image image = stamp.piece->load();
    const Surface source(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = image.pixel(x, y);
            const auto channel = [&](int index, float tint) {
                // Cairo wants the colours multiplied by alpha: 200 at alpha 128 with a tint of 0.5
                // gives 200 * 128 * 0.5 / 255, cut to 50.
                return std::uint32_t(pixel[index] * pixel[3] * tint / 255);
            };
            source.row(y)[x] = std::uint32_t(pixel[3]) << 24 | channel(0, stamp.tint.red) << 16 |
                               channel(1, stamp.tint.green) << 8 | channel(2, stamp.tint.blue);
        }
    }
    // Cairo must be told that the pixels were written without it.
    cairo_surface_mark_dirty(source.get());

    const Box target = on_sheet(stamp.piece->area.moved(stamp.offset), placed);
    cairo_save(context);
    cairo_translate(context, target.left, target.top);
    cairo_scale(context, target.width() / image.width, target.height() / image.height);
    cairo_set_source_surface(context, source.get(), 0, 0);
    // Repeats the edge pixels, so that scaling doesn't blend the border with transparency; the
    // rectangle keeps the repeats from spreading.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, 0, 0, image.width, image.height);
    cairo_fill(context);
    cairo_restore(context);
}

void paint_marks(cairo_t* context, const SpriteInfo& sprite, const PlacedCell& placed) {
    const auto cross = [&](Vec2 point, Rgb colour) {
        const Vec2 centre = placed.origin + point * placed.zoom;
        set_colour(context, colour);
        add_rectangle(context, Box{-4, 0, 5, 1}.moved(centre));
        add_rectangle(context, Box{0, -4, 1, 5}.moved(centre));
        cairo_fill(context);
    };
    set_colour(context, {0.3F, 1, 0.4F}, 0.5);
    cairo_set_line_width(context, 1);
    // A stroke straddles its path, so moving the path in by half a pixel keeps the line inside the
    // box.
    add_rectangle(context, on_sheet(sprite.box, placed).grown(-0.5));
    cairo_stroke(context);
    cross({}, {1, 0.2F, 0.2F});
    for (const auto& [name, point] : sprite.anchors) cross(point, {0.3F, 0.7F, 1});
}

void paint_text(cairo_t* context, const std::string& text, Vec2 start, double alpha) {
    set_colour(context, white, alpha);
    cairo_move_to(context, start.x, start.y);
    cairo_show_text(context, text.c_str());
    cairo_new_path(context);
}

void paint_sheet(const Sheet& sheet, Rgb background, const std::filesystem::path& file) {
    Vec2 size{320, label_height};
    for (const PlacedCell& placed : sheet)
        size = {std::max(size.x, placed.frame.right), std::max(size.y, placed.frame.bottom)};
    const Surface surface(int(size.x + gap), int(size.y + gap));
    cairo_t* context = surface.context();
    set_colour(context, ink);
    cairo_paint(context);
    cairo_select_font_face(context, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, 12);

    const Strip* labelled = nullptr;
    for (const PlacedCell& placed : sheet) {
        const Vec2 corner{placed.frame.left, placed.frame.top};
        // Cells of a strip are consecutive, so this labels the first of them on each sheet, and
        // again where the strip runs on to another sheet.
        if (placed.strip != labelled) paint_text(context, placed.strip->label, corner + Vec2{0, -4}, 1);
        labelled = placed.strip;
        set_colour(context, background);
        add_rectangle(context, placed.frame);
        cairo_fill(context);
        for (const Stamp& stamp : placed.cell->stamps) {
            if (!stamp.piece->empty()) paint_stamp(context, stamp, placed);
        }
        if (placed.strip->marks) paint_marks(context, *placed.strip->marks, placed);
        paint_text(context, placed.cell->label, corner + Vec2{2, 11}, 0.6);
    }
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw SourceError({file}, "cannot be written");
    }
}

}  // namespace

std::vector<std::filesystem::path> paint_sheets(const std::vector<Strip>& strips, double zoom, Rgb background,
                                                const std::filesystem::path& first_file) {
    Layout layout;
    for (const Strip& strip : strips) layout.add(strip, zoom);
    std::vector<std::filesystem::path> files{first_file};
    // All the names are ready before the jobs start, since these index the vector: `sheet.png`,
    // `sheet-2.png`, `sheet-3.png`.
    while (files.size() < layout.sheets.size()) {
        files.push_back(first_file.parent_path() /
                        fmt::format("{}-{}.png", first_file.stem().string(), files.size() + 1));
    }
    if (first_file.has_parent_path()) create_directories(first_file.parent_path());
    parallel_for(files.size(), [&](std::size_t i) { paint_sheet(layout.sheets[i], background, files[i]); });
    return files;
}

}  // namespace vyx::bake
