/*
 * Moves, bounds and draws an ally, and packs its state into a Figure for the painter. fall() goes
 * by the in_air that sense_ground() last left, so the two belong in that order. bob() reads the
 * sprite and its frame, so it has to follow the choice of sprite. show_pose() may replace that
 * sprite, and get_up() puts the standing one back.
 */
#include "game/player/ally.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/falling.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/walk_bob.hpp"
#include "game/weapons/gun.hpp"
#include "game/world/blocks.hpp"

namespace vyx {

Figure Ally::figure() const {
    return {.at = position(),
            .body = sprite_index,
            .frame = image_index,
            .xscale = image_xscale,
            .yscale = image_yscale,
            .body_y = body_y,
            .lean = lean,
            .hp = hp,
            .outfit = outfit,
            .gun = gun_pose()};
}

GunPose Ally::gun_pose() const {
    // With no gun in the handle the pose is invisible, and the painter then skips the gun's shadow
    // and back piece.
    return mygun ? mygun->pose() : GunPose{.visible = false};
}

void Ally::take_shape(double own_depth) {
    depth = own_depth;
    mask_index = spr_player_stand;
    stop_walking();
    note_starting_side();
}

void Ally::note_starting_side() {
    starting_side = x > room().width / 2 ? Side::right : Side::left;
}

void Ally::keep_in_bounds() {
    x = std::max(x, edge_strip);
    // In a room 2000 wide, whoever started on the right is held to 200..1800, while whoever
    // started on the left has no upper limit here.
    if (starting_side == Side::right) x = std::min(x, room().width - edge_strip);
}

double Ally::attack_rest() {
    constexpr double rest = 10;  ///< Frames at 30 a second.
    return scaled_frames(rest);
}

void Ally::fall() {
    fall_one_step(*this, v_speed, in_air, scaled_frames(fall_speed_cap));
}

bool Ally::can_walk(double dx) const {
    return place_free(x + dx, y) && !meeting<obj_player_block>(x + dx, y);
}

void Ally::stop_walking() {
    sprite_index = spr_player_stand;
    image_index = 0;
    image_speed = 0;
}

void Ally::bob() {
    const bool walking = sprite_index == spr_player_walk || sprite_index == spr_player_walk_back;
    body_y = walking ? scr_body_y(image_index) : 0;
}

void Ally::get_up() {
    hp = full_hp;
    revaa = false;
    reva = 0;
    bleed_out = 0;
    // The standing branch of show_pose() sets no sprite, so a leftover downed sprite would go on
    // shaping the shadow.
    sprite_index = spr_player_stand;
}

void Ally::show_pose(bool shadows, int hand_frame) {
    if (down()) reviving = false;
    if (mygun) mygun->visible = standing() && !reviving;
    if (down()) {
        sprite_index = spr_player_dead;
        draw_downed_figure(figure());
    } else if (reviving) {
        sprite_index = spr_player_reviving;
        Figure look = figure();
        look.lean = 0;
        look.gun.visible = false;
        if (shadows) scr_draw_player_shadows(look);
        draw_kneeling_figure(look, hand_frame);
    } else {
        const Figure look = figure();
        if (shadows) scr_draw_player_shadows(look);
        draw_gun_back(look);
        draw_standing_figure(look);
    }
}

}  // namespace vyx
