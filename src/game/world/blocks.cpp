#include "game/world/blocks.hpp"

#include "assets/sprites.hpp"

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

void obj_air_block::on_create() {
    set_up_block(*this);
}

}  // namespace vyx
