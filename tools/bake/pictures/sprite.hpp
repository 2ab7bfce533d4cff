#pragma once

#include <string>
#include <vector>

#include "bake/pictures/finish.hpp"
#include "bake/pictures/library.hpp"
#include "bake/pictures/rig.hpp"
#include "engine/assets/catalog.hpp"

namespace vyx::bake {

/// A sprite's manifest, with all that it inherits, checked.
struct Sprite {
    SpriteInfo info;  ///< Its frames are all there, but still blank.
    Place place;
    std::string folder;
    Canvas canvas;
    bool on_demand = false;
    std::vector<bool> blank;

    std::vector<Layer> layers;             ///< Those of every frame.
    std::vector<std::vector<Layer>> each;  ///< Those of single frames.
    std::vector<Animation> animations;
    bool loop = false;
    std::vector<Setting> variables;
    std::vector<std::string> skins;
    Place skin_place;
    std::vector<std::string> only;
    std::vector<std::string> hide;
    std::vector<std::string> mask;
    std::vector<bool> masked;  ///< The frames to which `mask` and `opacity` apply.
    std::vector<std::string> cutout;
    Finish finish;
    float opacity = 1;

    int frame_count() const { return static_cast<int>(info.frames.size()); }

    /// The sprite's frame, in units from its origin.
    Box extent() const { return Box{0, 0, info.width, info.height}.moved(info.origin * -1); }
};

Sprite read_sprite(const Library& library, const Library::Declaration& declaration);

Finish named_finish(const Library& library, std::string_view name, const Place& place);

}  // namespace vyx::bake
