#pragma once

#include "game/weapons/prop.hpp"
#include "game/weapons/shot_owner.hpp"

namespace vyx {

/// A lump of meat, real or a look-alike: it hops when created, bounces, chars in flames and draws itself.
class Bait : public Prop, public ShotOwner {
public:
    bool taken = false;  ///< It can no longer be picked up.

protected:
    Bait() : Prop(3) {}
};

/// Lures every zombie, keeps them from biting, and then blows up.
class obj_meat final : public Bait {
public:
    /// Blows it up in that many frames, ahead of its fuse.
    void explode_in(double frames);
};

}  // namespace vyx
