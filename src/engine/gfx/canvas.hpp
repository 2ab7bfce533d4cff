#pragma once

#include "engine/assets/catalog.hpp"
#include "engine/gfx/draw_list.hpp"

namespace vyx {

/// Where a picture's own coordinates lie on the target.
struct Transform {
    Vec2 origin;
    Vec2 right;
    Vec2 down;

    Vec2 apply(double x, double y) const { return origin + right * x + down * y; }
    Box bounds_of(const Box& box) const;
};

/// Records the draw list: turns room coordinates into pixels, leaves out what is not in view, and batches.
class Canvas {
public:
    explicit Canvas(bool keep_transcript) : keep_transcript_(keep_transcript) {}

    void begin_frame(Colour background);
    void begin_view(const Box& seen, const Box& port);
    void begin_surface(const TextureRef& surface);
    void end_surface();
    void end_frame();

    bool drawing() const { return drawing_; }
    /// The part of the room that is being drawn.
    const Box& seen() const { return target_.seen; }
    /// Null unless a transcript is being kept just now.
    DrawList* transcript() { return drawing_ && keep_transcript_ ? &current_ : nullptr; }
    const DrawList& unfinished() const { return current_; }
    const DrawList& finished() const { return finished_; }

    /// An upright picture starts on a whole pixel, which keeps it sharp.
    Transform place(Vec2 position, double xscale, double yscale, double angle) const;
    /// `pixels` of the texture cover `area` of the picture.
    void add_picture(const TextureRef& texture, const Box& pixels, const Box& area,
                     const Transform& transform, std::uint32_t rgba);
    void add_shape(const std::array<Vec2, 4>& corners, const std::array<std::uint32_t, 4>& rgba);

    Pen pen;

private:
    struct Target {
        TextureRef surface;
        Box seen;
        Box port;
        Vec2 zoom{1, 1};
    };

    Vec2 to_pixels(Vec2 point) const;
    void add(const TextureRef& texture, const Quad& quad);
    bool in_port(const Quad& quad) const;

    bool keep_transcript_;
    bool drawing_ = false;
    std::uint64_t frames_begun_ = 0;
    bool target_changed_ = true;
    Target target_;
    std::vector<Target> outer_targets_;
    DrawList current_;
    DrawList finished_;
};

/// A colour and an alpha, clamped to 0..1, as a vertex holds them.
std::uint32_t pack_rgba(Colour colour, double alpha);

inline Box pixels_of(const Patch& patch) {
    return Box{0, 0, 1.0 * patch.width, 1.0 * patch.height}.moved({1.0 * patch.x, 1.0 * patch.y});
}

}  // namespace vyx
