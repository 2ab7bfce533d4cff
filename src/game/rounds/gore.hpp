#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

// Effects that look after themselves, the options and their own caps once they are created.

/// A droplet. Its creator gives it a speed and a direction.
class obj_small_blood final : public Entity {};

class obj_blood_on_wall final : public Entity {};

class obj_floor_blood final : public Entity {};

/// A chunk of meat.
class obj_gore final : public Entity {};

/// The burst of a body.
class obj_zombie_splatter final : public Entity {};

/// A puff of smoke.
class obj_poof final : public Entity {};

/// A stolen bank note, flying at the screen.
class obj_money_screen final : public Entity {};

/// A blood drop that is gone as soon as it is made.
class obj_blood final : public Entity {};

/// A droplet at a random speed.
void throw_droplet(Vec2 at, double direction);

/// A splatter and that many chunks.
void burst_into_gore(Vec2 at, int chunks);

}  // namespace vyx
