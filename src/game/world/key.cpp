// The green key.

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"
#include "game/world/pickups.hpp"
#include "game/world/placement.hpp"

namespace vyx {

void obj_key::on_create() {
    sprite_index = spr_key;
    depth = depths::pickup;
    // A local player gets the knock, the click and the chat line before `take`; a remote player's
    // touch goes straight to `take`.
    on_collision(&obj_key::meet_player);
    on_collision<obj_ghost_player>(&obj_key::take);
    if (on_easy()) destroy();
}

void obj_key::on_placed(const Directive& line) {
    mycolor = placed_key_colour(line);
}

void obj_key::meet_player(LocalPlayer& player) {
    scr_vibration(Haptic::knock);
    play_click();
    take();
    // Only the player of view 0 sends the line, which already goes to everyone.
    if (in_multiplayer() && player.view_index == 0) {
        scr_add_chat_message(global().rank_name + ":|> has picked up green key!", ChatColour::green,
                             ChatReach::everyone);
    }
}

void obj_key::take() {
    auto* player = find<obj_player>();
    // The key goes to this machine's player 1, whoever touched it, so a remote player's find
    // counts here too. A key of another colour shows its prize and vanishes without setting
    // `green_key`.
    if (player && mycolor == Colour::green) player->green_key = true;
    show_prize(sprite_index);
    destroy();
}

void obj_key::on_draw() {
    image_speed = scr_delta_ext(0.5);
    draw_sprite(sprite_index, image_index, x, y, {.tint = mycolor});
}

}  // namespace vyx
