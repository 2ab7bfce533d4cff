/*
 * Runs the moving scenery behind the menus. Each step swings the camera between two turning points
 * and updates the opacity of a black cover. An alarm starts a change of scene, and the picture is
 * swapped while the cover is full, so the swap is not seen.
 */
#include "game/menus/backdrop.hpp"

#include <algorithm>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/menus/widgets.hpp"
#include "game/rooms.hpp"

namespace vyx {

namespace {

// The camera brakes once it is past these.
constexpr double left_turn = -610;
constexpr double right_turn = -25;
constexpr double top_speed = 2;
constexpr double acceleration = 0.1;

// Frames that a scene stands before it fades into the next: the first one, and each after it.
constexpr int first_scene_frames = 300;
constexpr int scene_frames = 600;
constexpr double scene_fade_step = 0.05;

constexpr int city_sky = 0;
constexpr int graveyard_sky = 4;
constexpr int graveyard_scene = 1;

}  // namespace

void obj_menu_background::on_create() {
    depth = menu_depths::backdrop;
    pick_scene();
    lingering.set(first_scene_frames);
}

void obj_menu_background::on_placed(const Directive& line) {
    dim = line.real("dim", 0);
}

void obj_menu_background::pick_scene() {
    // Draws again until the scene differs from the old one. Frames 0 and 4 are left out of the
    // list because they are the skies.
    for (const int old = scene_image; scene_image == old;) scene_image = one_of({1, 2, 3, 5, 6, 7});
    zombie =
        one_of({spr_menu_zombie1, spr_menu_zombie2, spr_menu_zombie3, spr_menu_zombie4, spr_menu_zombie5});
}

void obj_menu_background::start_change() {
    changing = true;
    lingering.set(scene_frames);
}

void obj_menu_background::on_step() {
    swing_camera();
    fade_between_scenes();
}

// Past a turning point the speed drops by 0.1 a step, so from 2 the camera takes about 20 steps to
// stop before it heads back.
void obj_menu_background::swing_camera() {
    const auto travel = [this](int heading, bool short_of_turn) {
        const double pace = heading * camera_speed;
        camera_speed =
            heading * (short_of_turn ? std::min(pace + acceleration, top_speed) : pace - acceleration);
        camera.x += camera_speed;
        if (above(heading * camera_speed, 0)) return;
        camera_speed = 0;
        moving_right = !moving_right;
    };
    if (moving_right) travel(1, camera.x < right_turn);
    if (!moving_right) travel(-1, camera.x > left_turn);
    // The height follows the speed, up to 8 either way, and is 0 at each turn.
    camera.y = camera_speed * 4;
}

void obj_menu_background::fade_between_scenes() {
    fade_alpha = std::max(fade_alpha + (changing ? scene_fade_step : -scene_fade_step), 0.0);
    if (!changing || below(fade_alpha, 1)) return;
    changing = false;
    pick_scene();
}

void obj_menu_background::on_draw() {
    constexpr SpriteStyle doubled{.xscale = 2, .yscale = 2};
    const double lift = device().is_ios_or_android() ? 50 : 0;
    const int sky = scene_image == graveyard_scene ? graveyard_sky : city_sky;
    // The sky moves by a third of the camera's offset, the street by half and the zombie by all of
    // it, which gives depth.
    draw_sprite(spr_menu_bg, sky, camera.x / 3, camera.y / 3, doubled);
    draw_sprite(spr_menu_bg, scene_image, round_even(camera.x / 2), 50 + camera.y / 2 - lift, doubled);
    draw_sprite(zombie, 0, 480 + camera.x, 330 + camera.y - lift, doubled);
    // The fade covers what dim leaves: with dim 0.5 and a half fade the cover is 0.75, and a full
    // fade is black whatever dim is.
    draw_black_cover(dim + (1 - dim) * fade_alpha);
    draw_flickering_vignette();
    if (in_room(room_main_menu)) draw_sprite(spr_vyx_menu_logo, 0, room().width / 2, 55);
}

}  // namespace vyx
