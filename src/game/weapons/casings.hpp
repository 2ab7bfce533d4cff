#pragma once

#include "game/core/globals.hpp"
#include "game/weapons/projectile_kinds.hpp"
#include "game/weapons/prop.hpp"

namespace vyx {

/// A casing that hops towards the nearest zombie and explodes.
class obj_upgraded_shell final : public Prop {
public:
    obj_upgraded_shell() : Prop(2.4) {}

    int mp_id = global().mp_id;  ///< The roster slot of its owner.
    bool send = true;            ///< It is to be announced.
};

/// Throws out a casing. One that is `convertible` turns explosive while that power-up is in force.
void eject_casing(Vec2 at, Casing casing, bool convertible = false);

}  // namespace vyx
