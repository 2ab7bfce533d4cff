/*
 * Gives the map's blocks a shared mask, hides them and pins them; walls become solid on top of
 * that.
 */
#include "game/world/blocks.hpp"

#include "assets/sprites.hpp"
#include "game/core/depths.hpp"
#include "game/core/globals.hpp"

namespace vyx {

namespace {

/// Blocks stand by the thousand, and only their boxes matter.
void set_up_block(Entity& block) {
    block.mask_index = spr_block;
    block.visible = false;
    block.pin();
}

}  // namespace

void obj_solid_parent::on_create() {
    set_up_block(*this);
    set_solid(true);
}

void obj_player_block::on_create() {
    set_up_block(*this);
}

void obj_challenge_block::on_create() {
    sprite_index = spr_challenge_block;
    depth = depths::ground;
    obj_solid_parent::on_create();
    // Must follow the base's set-up, which hides the block. Outside CHALLENGE it is solid but
    // unseen until its alarm ends it.
    visible = in_challenge();
    if (!in_challenge()) leaving.set(5);
}

void obj_find_solid::on_create() {
    set_up_block(*this);
    leaving.set(20);
}

void obj_air_block::on_create() {
    set_up_block(*this);
}

}  // namespace vyx
