/*
 * Lays grime, shade, rim light and outline over a drawn raster, in place. `apply` first copies the
 * alphas into a `Silhouette`, which the later steps ask where the edges are, whatever has been
 * done to the raster since. Grime, shade and rim change only colours, pixel by pixel, and grime
 * comes first so that the light falls on the dirt too. The outline comes last, because it alone
 * changes the alphas.
 */
#include "bake/pictures/finish.hpp"

#include <algorithm>
#include <cmath>

#include "bake/pictures/random.hpp"

namespace vyx::bake {
namespace {

/// From above, and a little from the side that figures face.
constexpr Vec2 toward_light{0.5, -0.87};

/// The shape as it was before the finish.
class Silhouette {
public:
    Silhouette(const Raster& raster, const Canvas& canvas) : canvas_(canvas) {
        alphas_.reserve(std::size_t(canvas.width) * canvas.height);
        for (int y = 0; y < canvas.height; ++y) {
            for (int x = 0; x < canvas.width; ++x) alphas_.push_back(raster.at(x, y).alpha);
        }
    }

    float at(int x, int y) const {
        const int column = std::clamp(x, 0, canvas_.width - 1);
        const int row = std::clamp(y, 0, canvas_.height - 1);
        // Outside the canvas there is nothing, except on a clipped canvas: there the border pixels
        // go on for ever, so the border itself does not pass for an edge of the shape.
        if (!canvas_.clipped && (column != x || row != y)) return 0;
        return alphas_[std::size_t(row) * canvas_.width + column];
    }

    /// 1 where a step of that many units from a drawn pixel leaves the shape, 0 where it stays inside.
    float exposure(int x, int y, Vec2 step) const {
        // The step is in world units and the scale makes it pixels. The point seldom hits a pixel,
        // so the alpha is blended from the four around it.
        const Vec2 point = Vec2{double(x), double(y)} + step * canvas_.scale;
        const int left = static_cast<int>(std::floor(point.x));
        const int top = static_cast<int>(std::floor(point.y));
        const auto along = [&](int row) {
            return std::lerp(at(left, row), at(left + 1, row), point.x - left);
        };
        // Dividing by the pixel's own alpha lets an evenly translucent shape count as solid: 0.5
        // beside 0.5 gives 1 - 1 = 0. The pixel itself must not be clear, which `apply` sees to.
        return std::max(0.0, 1 - std::lerp(along(top), along(top + 1), point.y - top) / at(x, y));
    }

private:
    const Canvas& canvas_;
    std::vector<float> alphas_;
};

/// Smooth noise from 0 to 1 with bumps of about `grain` units. It repeats with a clipped canvas, so tiles
/// join.
double noise(Vec2 point, double grain, const Canvas& canvas) {
    const auto cells_in = [&](int pixels) {
        // A whole number of cells has to fit the canvas, or the last would not meet the first. At
        // 64 pixels, scale 2 and grain 2.9, 32 / 2.9 = 11.03 becomes 11 cells.
        return std::max(1L, std::lround(pixels / canvas.scale / grain));
    };
    const long columns = canvas.clipped ? cells_in(canvas.width) : 1L << 20;
    const long rows = canvas.clipped ? cells_in(canvas.height) : 1L << 20;
    const double x = point.x * (canvas.clipped ? columns * canvas.scale / canvas.width : 1 / grain);
    const double y = point.y * (canvas.clipped ? rows * canvas.scale / canvas.height : 1 / grain);
    const long left = std::lround(std::floor(x));
    const long top = std::lround(std::floor(y));
    const auto corner = [&](long column, long row) {
        // The remainder of a negative number is negative in C++, hence the second one: with 4
        // columns, -1 becomes 3, and column 4 becomes 0 again.
        return fraction_of(
            stirred(stirred(0, (column % columns + columns) % columns), (row % rows + rows) % rows));
    };
    // Flat at both ends, so that neighbouring cells meet without a crease.
    const auto eased = [](double t) { return t * t * (3 - 2 * t); };
    const auto along = [&](long row) {
        return std::lerp(corner(left, row), corner(left + 1, row), eased(x - left));
    };
    return std::lerp(along(top), along(top + 1), eased(y - top));
}

/// Ragged stains with a fine speckle, from 0 to 1.
double dirt_at(Vec2 point, const Canvas& canvas) {
    const double speckle = noise(point, 0.9, canvas);
    const double stain = 0.55 * noise(point, 8, canvas) + 0.3 * noise(point, 2.9, canvas) + 0.15 * speckle;
    // Only stains above 0.5 show, and from about 0.64 they are full, which gives them firm edges.
    // A stain of 0.6 with a speckle of 0.5 makes 0.8 * 0.7 + 0.2 * 0.5 = 0.66.
    return 0.8 * std::clamp((stain - 0.5) * 7, 0.0, 1.0) + 0.2 * speckle;
}

Rgb lit(const Finish& finish, Rgb colour, const Silhouette& shape, int x, int y) {
    const float shadow = shape.exposure(x, y, toward_light * -finish.shade_depth);
    const float light = shape.exposure(x, y, toward_light * finish.rim_depth);
    // Dark cloth catches less of the light, and so does a sliver that is all edge.
    const float sheen = std::min(1.F, 0.4F + colour.brightness()) * (1 - 0.6F * shadow);
    // Where a pixel lies on both edges the rim wins, since the light takes away from the shade.
    // For a black sliver exposed on both sides, the sheen is 0.4 * 0.4 = 0.16.
    return colour.toward(cool_shadow, finish.shade * shadow * (1 - light))
        .toward(finish.rim_colour, finish.rim * light * sheen);
}

struct Neighbour {
    int x;
    int y;
    float distance;
};

std::vector<Neighbour> neighbours_within(float distance) {
    std::vector<Neighbour> neighbours;
    const int radius = static_cast<int>(distance);
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            if (std::hypot(x, y) < distance) neighbours.push_back({x, y, float(std::hypot(x, y))});
        }
    }
    return neighbours;
}

/// Lays ink under the edge of the shape. Round a translucent shape the ink is as translucent.
void draw_outline(const Finish& finish, Raster& raster, const Silhouette& shape, float width) {
    const std::vector<Neighbour> neighbours = neighbours_within(width + 1);
    const Window window = raster.drawn(static_cast<int>(width) + 1);
    for (int y = window.top; y < window.bottom; ++y) {
        for (int x = window.left; x < window.right; ++x) {
            Pixel& pixel = raster.at(x, y);
            if (pixel.alpha >= 1) continue;
            float body = 0;
            // Reads the silhouette and not the raster, so ink that is already laid does not grow
            // ink of its own.
            for (const Neighbour& near : neighbours) body = std::max(body, shape.at(x + near.x, y + near.y));
            if (body == 0) continue;
            float cover = 0;
            for (const Neighbour& near : neighbours) {
                const float alpha = shape.at(x + near.x, y + near.y);
                // The cover fades over the last pixel. With a width of 2, a solid neighbour at
                // distance 2 gives 1, and one at 2.24 gives 0.76.
                if (alpha > 0) cover = std::max(cover, width + alpha / body - near.distance);
            }
            // The shape is treated as solid while the ink goes under it, then made translucent
            // again: a clear pixel with full cover beside a body of 0.5 ends at 0.5. The body
            // takes in the pixel itself, so the quotient stays within 1.
            pixel =
                Pixel{pixel.colour, pixel.alpha / body}.over({finish.outline_colour, std::min(cover, 1.F)});
            pixel.alpha *= body;
        }
    }
}

}  // namespace

std::string Finish::description() const {
    // A new field that alters the result has to join this list.
    return fmt::format("{} {} {} {} {} {} {} {}", outline, outline_colour.hex(), shade, shade_depth, rim,
                       rim_depth, rim_colour.hex(), grime);
}

void Finish::apply(Raster& raster, const Canvas& canvas) const {
    if (outline <= 0 && shade <= 0 && rim <= 0 && grime <= 0) return;
    const Silhouette shape(raster, canvas);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            Pixel& pixel = raster.at(x, y);
            if (pixel.alpha == 0) continue;
            if (grime > 0) {
                // The centre of the pixel in world units, so the dirt keeps its size at every
                // scale: at scale 2 and corner 0, pixel 3 is at 1.75.
                const Vec2 point = canvas.corner + Vec2{x + 0.5, y + 0.5} * (1 / canvas.scale);
                pixel.colour = pixel.colour.toward(ink, grime * dirt_at(point, canvas));
            }
            if (shade > 0 || rim > 0) pixel.colour = lit(*this, pixel.colour, shape, x, y);
        }
    }
    if (outline > 0) draw_outline(*this, raster, shape, outline * canvas.scale);
}

}  // namespace vyx::bake
