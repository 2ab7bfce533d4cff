/*
 * Photographs a map in pieces the size of view 0 and joins them. An entity pins the view to each
 * position for some frames, then the screenshot is pasted into the whole. Everything after
 * driver.start() works on the game that the driver made current.
 */
#include "playtest/map_picture.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/rounds/spawning.hpp"
#include "game/world/scenery.hpp"
#include "playtest/driver.hpp"

namespace vyx {
namespace {

constexpr int settling_frames = 8;  ///< For the shops to fade in.
constexpr int bytes_per_pixel = 4;

/// Holds view 0 where it stands, whatever the player's camera wants, and hides all that follows the view.
class Tripod final : public Entity {
private:
    void on_end_step() override {
        view().x = x;
        view().y = y;
        // Repeated every step, so that entities created in the meantime are hidden too.
        for (Entity& entity : each<Entity>()) {
            if (entity.depth <= depths::darkness) entity.visible = false;
        }
    }
};

/// Parallax would break the backdrop at every join of the picture.
void fix_backdrop_to_room() {
    destroy_all<obj_manual_background>();
    auto& [background, skyline] = room().backgrounds;
    // Assigning a whole new value resets each field not named here, so only the sprite and the
    // tiling remain.
    background = {.sprite = background.sprite, .tiling = Tiling::across};
    skyline = {.sprite = skyline_of(background.sprite), .tiling = Tiling::across};
}

void paste(const Image& piece, Image& whole, int left, int top) {
    // The last column and row may overhang: at left 640 in a picture 1000 wide, a piece of 640 is
    // cut to 360.
    const int width = std::min(piece.width, whole.width - left);
    for (int row = 0; row < std::min(piece.height, whole.height - top); ++row)
        std::copy(piece.pixel(0, row), piece.pixel(width - 1, row) + bytes_per_pixel,
                  whole.pixel(left, top + row));
}

}  // namespace

Image picture_of_map(Driver& driver, RoomId map) {
    driver.start(map);
    destroy_all<obj_zombie_spawn>();
    fix_backdrop_to_room();
    Tripod& tripod = create<Tripod>();

    Image whole = Image::blank(round_even(room().width), round_even(room().height));
    const int width = round_even(view().width);
    const int height = round_even(view().height);
    for (int top = 0; top < whole.height; top += height) {
        for (int left = 0; left < whole.width; left += width) {
            tripod.move_to({double(left), double(top)});
            driver.step(settling_frames);
            // Resizing to the view's size makes one pixel one unit, whatever the screenshot's
            // resolution.
            paste(driver.game().screenshot().resized(width, height), whole, left, top);
        }
    }
    // Replaces the game that lost its spawners and backdrop to the picture.
    driver.start(map);
    return whole;
}

}  // namespace vyx
