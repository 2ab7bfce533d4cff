#pragma once

#include <array>
#include <vector>

#include "engine/scene/entity.hpp"

namespace vyx {

/// An unseen place on the map.
class SpawnMarker : public Entity {
protected:
    void on_create() override;
};

/// Marks a place where a spawn point may open.
class obj_spawn_place final : public SpawnMarker {};

/// Marks an open spawn point while no player can see it.
class obj_spawn_spot final : public SpawnMarker {};

/// Where zombies enter the room: the main spawner, or a spawn point.
class ZombieSource : public SpawnMarker {
public:
    double dt_to_player = 0;  ///< The gap to the players when the wave began.
    int spawn_limit = 0;      ///< How many stragglers may still be moved here.

protected:
    void on_create() override;

    /// Lets a zombie in. The nearer the players are, the longer it stays put: `least_patience` thinks at
    /// least.
    void let_zombie_in(int least_patience);

    /// Lets in one of the queue, if one waits and there is room for it.
    bool release_queued();

    /// Takes no more stragglers for a while.
    void rest();

private:
    void roll_spawn_limit();

    Alarm resting{this, &ZombieSource::roll_spawn_limit, 3};
};

/// The main spawner: starts the next round once a wave is dead, then counts and releases the new wave.
class obj_zombie_spawn final : public ZombieSource {
public:
    struct Clothes {
        Colour torso_color = Colour::white;
        Colour pants_color = Colour::white;
    };

    /// The next of this game's sets of clothes.
    Clothes take_clothes();

    /// Counts zombies from the next frame on, until the wave has the size that the round calls for.
    void resume_counting() { counting.set(1); }

    /// Whether a straggler may be moved here. It counts against `spawn_limit`.
    bool admit_straggler();

private:
    void on_create() override;
    void check_wave();
    void start_round();
    void open_map_spawn_points();
    void count_zombie();
    void drain_queue();

    bool canspawn = false;   ///< This machine simulates the zombies.
    int homerun_spawns = 0;  ///< How many of that map's own spawn points are open.
    std::array<Clothes, 21> wardrobe;
    std::size_t zombie_variation = 0;  ///< The next set in the wardrobe.

    Alarm counting{this, &obj_zombie_spawn::count_zombie, 0};
    Alarm draining{this, &obj_zombie_spawn::drain_queue, 1};
    Alarm wave_check{this, &obj_zombie_spawn::check_wave, 2};
};

/// A spawn point: it helps the main spawner for as long as no player can see it.
class obj_spawn_here final : public ZombieSource {
public:
    bool active() const { return static_cast<bool>(spot); }

    /// From the next frame on, adds zombies to the wave until it is complete.
    void join_counting() { counting.set(1); }

    /// From the next frame on, lets in the zombies that are queued.
    void join_draining() { draining.set(1); }

    /// A straggler has been moved here. It counts against `spawn_limit`.
    void note_straggler();

private:
    void on_create() override;
    void count_zombie();
    void check_sight();
    void drain_queue();
    bool unseen() const;

    Handle<obj_spawn_spot> spot;

    Alarm counting{this, &obj_spawn_here::count_zombie, 0};
    Alarm sight_check{this, &obj_spawn_here::check_sight, 1};
    Alarm draining{this, &obj_spawn_here::drain_queue, 2};
};

/// A door or an elevator: using it lets zombies in at new places.
class SpawnOpener {
public:
    void scr_add_spawn(double x, double y) { spawns.push_back({x, y}); }

    std::vector<Vec2> spawns;
};

/// Whether a game without peers is down to the last few zombies of its wave. They are no longer moved about
/// unseen; the HUD points at them, and they rot away out of sight.
bool wave_nearly_over();

/// Opens a spawn point, which starts spawning at once. Nothing happens on a joiner, or where one is open.
void open_spawn_point(Vec2 at);

/// Opens one at the spawn place nearest to `from`, if there is any.
void open_nearest_spawn_place(Vec2 from);

/// The unseen spawn point nearest to `from`, or else the main spawner. Null in a room with neither.
const Entity* entry_nearest_to(Vec2 from);

/// Where a boss enters: the unseen spawn point nearest to player 1, or else the main spawner.
Vec2 boss_entry();

}  // namespace vyx
