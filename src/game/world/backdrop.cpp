#include <algorithm>

#include "engine/gfx/sprites.hpp"
#include "engine/scene/room.hpp"
#include "game/core/depths.hpp"
#include "game/world/scenery.hpp"

namespace vyx {
namespace {

/// How much of the view's travel a layer goes along with. The more, the farther away it looks.
constexpr Vec2 background_drift{1.0 / 10, 1.0 / 25};
constexpr Vec2 skyline_drift{1.0 / 20, 1.0 / 50};

/// A landscape cannot repeat downward, so it is dragged along once the view would pass its lower edge.
void draw_layer(SpriteId picture, Vec2 drift) {
    const View& shown = view(current_view());
    const double top = std::max(shown.y * drift.y, shown.bottom() - sprite_info(picture).height);
    draw_sprite_tiled(picture, 0, shown.x * drift.x, top, Tiling::across);
}

}  // namespace

SpriteId skyline_of(SpriteId backdrop) {
    return sprite_named(sprite_info(backdrop).name + "_near");
}

void obj_manual_background::on_create() {
    depth = depths::backdrop;
    Background& layer = room().backgrounds[0];
    layer.visible = false;
    background = layer.sprite;
    skyline = skyline_of(background);
}

void obj_manual_background::on_draw() {
    if (sprite_exists(background)) draw_layer(background, background_drift);
    if (sprite_exists(skyline)) draw_layer(skyline, skyline_drift);
}

}  // namespace vyx
