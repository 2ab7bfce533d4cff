#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "bake/pictures/keyframes.hpp"
#include "bake/pictures/variables.hpp"
#include "engine/math/geometry.hpp"

namespace vyx::bake {

/// A line of a rig, of a sprite's `draw` or of an animation: a bone's name and its words.
struct Layer {
    std::string name;
    std::vector<Setting> words;
    Place place;
};

/// The layers of a text, a line each.
std::vector<Layer> read_layers(std::string_view text, Place place);

struct Animation {
    std::vector<Layer> lines;
    int length = 1;
    bool loop = false;
};

/// A layer as it stands in one frame.
struct Bone {
    std::string name;
    Place place;
    std::string part;
    Place part_place;  ///< The line that chose the part.
    std::string parent;
    Vec2 at;
    Vec2 pivot;
    Vec2 move;
    Vec2 scale{1, 1};
    double angle = 0;
    double opacity = 1;
    double z = 0;
    double dim = 0;
    bool shown = true;
    std::string group;
    std::string finish;
    std::string reach;
    double bend = 1;
    std::vector<Setting> variables;
    cairo_matrix_t matrix{};  ///< From the part's coordinates to the sprite's.
};

/// The bones of one frame: made from layers, moved by animations, then settled.
class Pose {
public:
    Pose(const std::vector<const Layer*>& layers, const Clock& clock, const Variables& variables);

    void animate(const Animation& animation, const Clock& clock);
    void hide(const std::string& pattern);

    /// Bends the limbs that reach, passes place, opacity and hiding down to children, and returns the bones
    /// that show, from back to front.
    std::vector<Bone> settle();

private:
    void apply(const Layer& layer, const Clock& clock, Bone& bone) const;
    void check_hierarchy();
    void reach(Bone& hand);
    Bone& named(const std::string& name, const Place& asker);
    Bone* parent_of(const Bone& bone);
    cairo_matrix_t matrix_of(const Bone* bone);

    const Variables& variables_;
    std::vector<Bone> bones_;
};

}  // namespace vyx::bake
