#include "game/world/elevator.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/player/player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/fixture.hpp"
#include "game/world/placement.hpp"

namespace vyx {
namespace {

using Motion = SlidingDoors::Motion;

constexpr int fare = 100;
constexpr double door_speed = 0.1;
constexpr double door_slack = 0.1;  ///< Doors this near to open or shut count as such.
constexpr double time_to_step_out = 60;

constexpr int cabin_frame = 0;
constexpr int inner_panel_frame = 1;
constexpr int outer_panel_frame = 2;

}  // namespace

bool SlidingDoors::slide() {
    if (door_direction == Motion::still) return false;
    const bool shutting = door_direction == Motion::shutting;
    // The direction is left as it is at the end of the way, so callers that act on arrival must
    // reset it themselves.
    if (about(door_scale, shutting ? shut : open)) return false;
    // Shut is 2 and open is 0, so a full run takes 20 frames at a time factor of 1.
    door_scale =
        std::clamp(door_scale + (shutting ? door_speed : -door_speed) * scr_delta_time(), open, shut);
    return true;
}

void SlidingDoors::draw(Vec2 at) const {
    constexpr double jamb = 31;
    for (const int side : {1, -1}) {
        const double x = at.x + side * jamb;
        // The inner panel narrows all the way, the outer one only over the second half. At scale 1
        // the inner is half wide and the outer still full; at 0.5 they are at 0.25 and 0.5.
        draw_sprite(spr_elevator, inner_panel_frame, x, at.y, {.xscale = side * door_scale / 2});
        draw_sprite(spr_elevator, outer_panel_frame, x, at.y, {.xscale = side * std::min(door_scale, 1.0)});
    }
}

void obj_elevator_doors::on_create() {
    depth = depths::player_gun - 1;
}

void obj_elevator_doors::on_step() {
    if (scr_check_pause() || panels.slide()) return;
    if (panels.door_direction == Motion::shutting) {
        scr_sound_play_3D(*this, snd_elevator);
        // Riders are moved only now, behind shut doors.
        if (my_elevator) my_elevator->activated = true;
        finishing.set(1);
    } else if (panels.door_direction == Motion::opening) {
        // Undoes what `offer` set when the ride was paid for.
        if (auto* player = find<obj_player>()) player->in_elevator = false;
        finishing.set(scaled_frames(time_to_step_out));
    }
    // Standing still keeps the arrival steps above from running again while the alarm counts down.
    panels.door_direction = Motion::still;
}

/// The elevator's own doors take over where these stand, and shut if they are open.
void obj_elevator_doors::hand_back() {
    if (my_elevator) my_elevator->panels = {panels.door_scale, Motion::shutting};
    destroy();
}

void obj_elevator::on_create() {
    sprite_index = spr_elevator;
    image_speed = 0;
    depth = depths::fixture;
    on_collision(&obj_elevator::meet_player);
    on_collision(&obj_elevator::carry<obj_bot>);
    on_collision(&obj_elevator::carry<obj_zombie>);
    on_collision(&obj_elevator::carry<obj_ghost_player>);
}

void obj_elevator::on_placed(const Directive& line) {
    const auto destination = placed_points(line, "to");
    // Exactly one point is accepted, as a ride has a single end.
    if (destination.size() != 1) line.fail("an elevator needs one destination: to=x,y");
    elex = destination.front().x;
    eley = destination.front().y;
    spawns = placed_points(line, "spawn");
}

void obj_elevator::on_step() {
    if (scr_check_pause()) return;
    panels.slide();
    if (!activated) return;
    carrying.set(1);
    // The far end's doors start out shut and open there, while the collisions bring the riders
    // across.
    nearest<obj_elevator>({elex, eley})->put_up_ride_doors({SlidingDoors::shut, Motion::opening});
}

void obj_elevator::start_ride() {
    put_up_ride_doors({SlidingDoors::open, Motion::shutting});
}

void obj_elevator::put_up_ride_doors(SlidingDoors start) {
    auto& doors = create<obj_elevator_doors>(position());
    doors.my_elevator = *this;
    doors.panels = start;
    // While this handle holds, the elevator makes no offers and does not draw its own panels.
    ride_doors = doors;
}

void obj_elevator::meet_player(obj_player& player) {
    if (!have_doors()) offer(player);
    carry(player);
}

void obj_elevator::offer(obj_player& player) {
    // Doors count as shut from 1.9 up and as open from 0.1 down. In between there is no prompt, so
    // a click cannot interrupt them.
    if (at_least(panels.door_scale, SlidingDoors::shut - door_slack)) {
        show_prompt(player, "#Click to open elevator");
        if (!scr_use_by(player, *this)) return;
        announce(wire::ElevatorDoor{.elevator = elevator_id, .ride = false});
        open_doors();
    } else if (at_most(panels.door_scale, SlidingDoors::open + door_slack)) {
        show_prompt(player, priced(fare, "Click to use elevator"));
        // The use is tested first, so the fare is taken only on a click.
        if (!scr_use_by(player, *this) || !player.pay(fare)) return;
        announce(wire::ElevatorDoor{.elevator = elevator_id, .ride = true});
        player.in_elevator = true;
        start_ride();
    }
}

template <class Rider>
void obj_elevator::carry(Rider& rider) {
    if (!activated) return;
    // The previous position too, or a wall touched on arrival would put the rider back here.
    rider.x = rider.xprevious = elex;
    rider.y = rider.yprevious = eley;
}

void obj_elevator::end_ride() {
    activated = false;
    // The first ride marks the elevator as used even if it has no spawn points, and later rides
    // open nothing more.
    if (!std::exchange(used, true) && !spawns.empty()) open_spawns(*this, position());
}

void obj_elevator::on_draw() {
    draw_sprite(sprite_index, cabin_frame, x, y);
    if (!have_doors()) panels.draw(position());
}

}  // namespace vyx
