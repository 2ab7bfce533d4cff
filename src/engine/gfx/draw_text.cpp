#include <cmath>

#include "engine/runtime.hpp"
#include "engine/text/text.hpp"

namespace vyx {
namespace {

/// A text cut into the lines that the pen's font and a style give it.
class Layout {
public:
    Layout(std::string_view text, const TextStyle& style)
        : face(runtime().sprites.typeface(pen().font)),
          spacing(style.line_spacing > 0 ? style.line_spacing : face.line_height()),
          text_(text),
          wrap_width_(style.wrap_width) {}

    /// Calls `visit(line, width)` for each line from the top.
    template <class Visit>
    void for_each_line(Visit&& visit) const {
        for (std::string_view rest = text_;;) {
            const auto end = std::min(rest.find_first_of("#\r\n"), rest.size());
            wrap(rest.substr(0, end), visit);
            if (end == rest.size()) return;
            rest.remove_prefix(end + (rest.substr(end).starts_with("\r\n") ? 2 : 1));
        }
    }

    Vec2 size() const {
        Vec2 size{0, face.line_height() - spacing};
        for_each_line([&](std::string_view, double width) {
            size = {std::max(size.x, width), size.y + spacing};
        });
        return size;
    }

    const Typeface& face;
    const double spacing;

private:
    double width_of(std::string_view line) const {
        double width = 0;
        while (!line.empty()) width += face.glyph(take_character(line)).advance;
        return width;
    }

    /// Breaks at spaces only: a word that is too long stands on a line of its own.
    template <class Visit>
    void wrap(std::string_view line, Visit& visit) const {
        while (wrap_width_ > 0 && width_of(line) > wrap_width_) {
            auto end = line.find(' ');
            if (end == line.npos) break;
            for (auto next = end; next != line.npos && width_of(line.substr(0, next)) <= wrap_width_;
                 next = line.find(' ', next + 1)) {
                end = next;
            }
            visit(line.substr(0, end), width_of(line.substr(0, end)));
            line.remove_prefix(end + 1);
        }
        visit(line, width_of(line));
    }

    std::string_view text_;
    double wrap_width_;
};

/// How far before the anchor something of a size starts, for alignment 0 (start), 1 (middle) or 2 (end).
/// In half units, which are whole pixels.
template <class Align>
double aligned_start(double size, Align align) {
    return -std::floor(size * static_cast<int>(align)) / 2;
}

/// Glyphs are placed on whole or half pixels, the units in which text is aligned.
double nearest_half(double pixel) {
    return std::floor(pixel * 2 + 0.5) / 2;
}

}  // namespace

void draw_text(double x, double y, std::string_view text, const TextStyle& style) {
    Canvas& canvas = runtime().canvas;
    if (!canvas.drawing() || text.empty()) return;
    const Layout layout(text, style);
    const Transform transform = canvas.place({x, y}, style.xscale, style.yscale, style.angle);
    const std::uint32_t rgba = pack_rgba(pen().colour, pen().alpha);

    double top = pen().valign == VAlign::top ? 0 : aligned_start(layout.size().y, pen().valign);
    if (DrawList* transcript = canvas.transcript()) {
        const Vec2 size = layout.size();
        const Box area = Box{0, 0, size.x, size.y}.moved({aligned_start(size.x, pen().halign), top});
        transcript->texts.push_back(
            {std::string(text), transform.bounds_of(area), pen().colour, current_view()});
    }
    layout.for_each_line([&](std::string_view line, double width) {
        for (double left = aligned_start(width, pen().halign); !line.empty();) {
            const auto& [patch, advance] = layout.face.glyph(take_character(line));
            if (patch.page >= 0) {
                const Vec2 corner{nearest_half(left), top};
                canvas.add_picture(runtime().sprites.texture(patch.page), pixels_of(patch),
                                   patch.area.moved(corner), transform, rgba);
            }
            left += advance;
        }
        top += layout.spacing;
    });
}

double text_width(std::string_view text, const TextStyle& style) {
    return Layout(text, style).size().x * style.xscale;
}
double text_height(std::string_view text, const TextStyle& style) {
    return Layout(text, style).size().y * style.yscale;
}

}  // namespace vyx
