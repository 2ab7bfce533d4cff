/*
 * Draws two black covers that can change the room once they are opaque: a brief one, stepping by
 * 0.2 a frame, and one stepping by 0.02, which stays transparent until fade_into_map starts it.
 */
#include "game/menus/fades.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

void obj_fade::on_create() {
    depth = depths::fade;
}

void obj_fade::on_draw() {
    fade += fadeway == Fadeway::to_next_room ? 0.2 : -0.2;
    if (above(fade, 1)) go_to_next_room();
    if (below(fade, 0)) destroy();
    draw_black_cover(fade);
}

void obj_select_map_darknes::on_create() {
    depth = depths::fade;
    image_alpha = 0;
}

void obj_select_map_darknes::on_draw() {
    draw_black_cover(image_alpha);
    if (alphing) image_alpha += 0.02;
    if (at_least(image_alpha, 1)) go_to_room(map);
}

void fade_into_map(RoomId map) {
    set_sound_gain(snd_menu, 0, 0.9);
    // A fade already in the room is used again, so another pick changes the map but keeps the
    // darkness reached so far.
    auto* fade = find<obj_select_map_darknes>();
    if (!fade) fade = &create<obj_select_map_darknes>();
    fade->alphing = true;
    fade->map = map;
}

}  // namespace vyx
