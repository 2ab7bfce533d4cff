#pragma once

#include "game/core/globals.hpp"
#include "game/weapons/projectile_kinds.hpp"

namespace vyx {

/// Whose a projectile is, on this machine and to the peers.
struct ShotOwner {
    Shooter shooter = Shooter::nobody;
    int mp_id = global().mp_id;  ///< The roster slot of its owner.
    bool mp_upgrade = false;     ///< Fired from an upgraded weapon.
    bool sent = false;           ///< Not to be announced.

    bool is_own() const { return mp_id == global().mp_id; }
};

}  // namespace vyx
