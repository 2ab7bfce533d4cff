#pragma once

#include "engine/scene/entity.hpp"
#include "game/rounds/spawning.hpp"

namespace vyx {

class obj_elevator;
class obj_player;

/// A pair of two-panel doors.
struct SlidingDoors {
    enum class Motion { still, shutting, opening };
    static constexpr double open = 0;
    static constexpr double shut = 2;

    double door_scale = shut;
    Motion door_direction = Motion::still;

    /// One frame's movement. False once there is none left.
    bool slide();
    void draw(Vec2 at) const;
};

/// Stands in for an elevator's own doors, in front of the riders, at each end of a ride.
class obj_elevator_doors final : public Entity {
public:
    Handle<obj_elevator> my_elevator;
    SlidingDoors panels;

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override { panels.draw(position()); }
    void hand_back();

    Alarm finishing{this, &obj_elevator_doors::hand_back};
};

/// Carries whoever stands in it to the elevator nearest to its destination.
///
/// In a map file: `to=x,y`, and `spawn=x,y;x,y` for the spawn points that its first ride opens.
class obj_elevator final : public Entity, public SpawnOpener {
public:
    double elex = 0;  ///< The destination.
    double eley = 0;
    int elevator_id = 0;     ///< From 1, the same on every machine.
    bool activated = false;  ///< For the two frames in which it carries what touches it.
    SlidingDoors panels;

    /// Shuts the doors and then carries. Takes no money and announces nothing, like `open_doors`.
    void start_ride();
    void open_doors() { panels.door_direction = SlidingDoors::Motion::opening; }

    bool have_doors() const { return static_cast<bool>(ride_doors); }

private:
    void on_create() override;
    void on_placed(const Directive& line) override;
    void on_step() override;
    void on_draw() override;

    void put_up_ride_doors(SlidingDoors start);
    void meet_player(obj_player& player);
    void offer(obj_player& player);
    template <class Rider>
    void carry(Rider& rider);
    void end_ride();

    Handle<obj_elevator_doors> ride_doors;
    bool used = false;  ///< It has been ridden.

    Alarm carrying{this, &obj_elevator::end_ride};
};

}  // namespace vyx
