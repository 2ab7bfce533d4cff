#pragma once

#include "game/weapons/meat.hpp"
#include "game/weapons/prop.hpp"
#include "game/weapons/shot_owner.hpp"

namespace vyx {

/// A launcher round as a joiner shows it. The real one flies on the host.
class obj_ghost_nade final : public Prop, public ShotOwner {
public:
    obj_ghost_nade() : Prop(3), ShotOwner{.shooter = Shooter::look_alike, .sent = true} {}
};

/// Another player's bait as a joiner shows it.
class obj_ghost_meat final : public Bait {};

/// An explosion as a joiner shows it. It can hurt no one but the player whose it is.
class obj_ghost_xplosion final : public Entity, public ShotOwner {};

}  // namespace vyx
