#pragma once

#include "engine/math/geometry.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/weapons/shot_owner.hpp"

namespace vyx {

/// The host tells the peers of every projectile that it has, a joiner only of its own.
inline bool is_news_to_peers(const ShotOwner& shot) {
    return in_multiplayer() && !shot.sent && (!is_joiner() || shot.is_own());
}

/// How the message about any projectile begins.
inline wire::Shot shot_record(const ShotOwner& shot, Vec2 from, double heading) {
    return {.sender = global().mp_id, .owner = shot.mp_id, .x = from.x, .y = from.y, .direction = heading};
}

}  // namespace vyx
