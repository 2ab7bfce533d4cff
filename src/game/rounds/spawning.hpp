#pragma once

#include <vector>

#include "engine/scene/entity.hpp"

namespace vyx {

/// The main spawner: starts the next round once a wave is dead, then counts and releases the new wave.
class obj_zombie_spawn final : public Entity {
public:
    /// Goes on counting the wave in the next frame, for when `level` has jumped.
    void resume_counting();
};

/// Marks a place where a spawn point may open.
class obj_spawn_place final : public Entity {};

/// Marks an open spawn point while no player can see it.
class obj_spawn_spot final : public Entity {};

/// A door or an elevator: using it lets zombies in at new places.
class SpawnOpener {
public:
    void scr_add_spawn(double x, double y) { spawns.push_back({x, y}); }

    std::vector<Vec2> spawns;
};

/// Opens a spawn point, which starts spawning at once. Nothing happens on a joiner, or where one is open.
void open_spawn_point(Vec2 at);

/// Opens one at the spawn place nearest to `from`, if there is any.
void open_nearest_spawn_place(Vec2 from);

/// Where a boss enters: the unseen spawn point nearest to player 1, or else the main spawner.
Vec2 boss_entry();

}  // namespace vyx
