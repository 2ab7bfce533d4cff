/*
 * Turns the room that is loaded into a graph: the nodes are the cells where a figure can stand,
 * and the edges are moves found by simulating players and zombies frame by frame. The constructor
 * builds gates, spots and moves in that order, and the queries then search the graph for a given
 * set of open gates. Gates are numbered with the doors first, then the elevators that have spawn
 * points, and several methods count on that. Some queries still look at the live room, so its
 * doors and solids must stay as they were when the survey was made.
 */
#include "game/maps/survey.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/player/player.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/elevator.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/terrain.hpp"

namespace vyx {
namespace {

// Speeds are those of 30 frames a second.
constexpr double walking_speed = 4;
// The first frame on the ground adds no gravity, so the rises are 7.9, 7.4 and so on down to 0.4:
// sixteen steps, 66.4 in all, just over two cells of 32.
constexpr double jump_speed = 7.9;  ///< Rises 66, as a jump at 60 frames a second does.
constexpr double gravity = 0.5;
// The cap is applied before gravity is added, so a fall really tops out at 10.5 a frame, still
// well under a cell.
constexpr double max_fall_speed = 10;
constexpr double wall_clearance = 3;
constexpr double zombie_speeds[] = {2.1, 2.6};  ///< The common ones, from round 10 on.
constexpr double climbing_speed = 4;
constexpr double climbing_reach = 8;
constexpr double hidden_strip = 200;
constexpr int longest_move = 400;  ///< Frames.

// The left strip is barred in any room, the right one only if the player starts in the right half.
// In a room 1000 wide with a start at 700, x below 200 and above 800 are both out.
bool in_hidden_strip(double x) {
    const bool starts_on_right = find<obj_player>()->xstart > room().width / 2;
    return x < hidden_strip || (starts_on_right && x > room().width - hidden_strip);
}

}  // namespace

Survey::Survey() : figure_(sprite_info(spr_player_stand).box) {
    // Gates and spots must exist before any move is tried, since finish() looks up the end of a
    // move among the spots and the doors on its way among the gates.
    find_gates();
    find_spots();
    player_moves_.resize(spots_.size());
    for (int spot = 0; spot < std::ssize(spots_); ++spot) try_player_moves(spot);
    add_elevator_rides();
    add_walks_over_double_doors();
    for (const double speed : zombie_speeds) {
        auto& moves = zombie_moves_.emplace_back();
        for (int spot = 0; spot < std::ssize(spots_); ++spot) {
            for (const int side : {-1, 1}) {
                // A walk that ends on no spot leaves no entry, and the zombie queries fetch moves
                // with at(), which throws for a missing one.
                if (const auto move = zombie_move(spot, side, speed)) moves[{spot, side}] = *move;
            }
        }
    }
}

void Survey::find_gates() {
    // Doors go first so that a gate's number is also its door's place in each<obj_door>(). With 10
    // doors, the first elevator that has spawn points is gate 10.
    for (const obj_door& door : each<obj_door>())
        gates_.push_back({door.box(), door.mycolor == Colour::green, door.spawns});
    for (const obj_elevator& elevator : each<obj_elevator>()) {
        if (!elevator.spawns.empty()) gates_.push_back({elevator.box(), false, elevator.spawns});
    }
}

void Survey::find_spots() {
    for (int row = 0; row * cell_size < room().height; ++row) {
        for (int column = 0; column * cell_size < room().width; ++column) {
            // A spot is the middle of a column at the top edge of a row: column 3, row 5 gives
            // (112, 160). Spots are stored row by row from the left, so neighbours on one floor
            // follow each other, which callers that split floors rely on.
            const Vec2 at{(column + 0.5) * cell_size, double(row * cell_size)};
            if (!fits(at) || !on_ground(at)) continue;
            spot_of_cell_[{column, row}] = static_cast<int>(spots_.size());
            spots_.push_back(at);
        }
    }
}

bool Survey::fits(Vec2 at) const {
    return !in_rectangle<obj_solid_parent>(figure_.moved(at));
}

// Player blocks stop a player's sideways steps but not a zombie's, nor anybody's fall, because
// those use fits() alone.
bool Survey::player_fits(Vec2 at) const {
    return fits(at) && !in_rectangle<obj_player_block>(figure_.moved(at));
}

void Survey::fall(Vec2& at, double& v_speed) const {
    // On the ground a downward speed is dropped but an upward one kept, so that a jump can leave
    // the floor.
    v_speed = on_ground(at) ? std::min(v_speed, 0.0) : std::min(v_speed, max_fall_speed) + gravity;
    if (fits(at + Vec2{0, v_speed})) {
        at.y += v_speed;
        return;
    }
    // A blocked fall snaps down to the next cell edge: from y 150 at speed 10.5 it lands on 160. A
    // bump against a ceiling leaves y alone and just ends the rise.
    if (v_speed > 0) at.y = std::ceil(at.y / cell_size) * cell_size;
    v_speed = 0;
}

/// A figure on the very edge of a ledge counts as on the ledge.
std::optional<int> Survey::spot_at(Vec2 at) const {
    // The middle is tried before the two edges, so an edge decides only where the middle has no
    // spot under it.
    for (const double x : {at.x, at.x + figure_.left, at.x + figure_.right}) {
        const auto found = spot_of_cell_.find({int(std::floor(x / cell_size)), round_even(at.y / cell_size)});
        if (found != spot_of_cell_.end()) return found->second;
    }
    return std::nullopt;
}

std::optional<int> Survey::spot_below(Vec2 point) const {
    // A point inside something solid has no spot below it, and neither has one whose fall ends off
    // the recorded spots. Callers that use value() throw in both cases.
    if (!fits(point)) return std::nullopt;
    for (double v_speed = 0; !on_ground(point) && point.y < room().height;) fall(point, v_speed);
    return spot_at(point);
}

std::optional<Survey::Move> Survey::finish(Move move) const {
    const auto to = spot_at(move.path.back());
    if (!to) return std::nullopt;
    move.to = *to;
    // The path ends on the spot itself, so a door that overlaps the figure there counts as passed
    // through even if the simulated frames stopped short of it.
    move.path.push_back(spots_[*to]);
    for (const Vec2 at : move.path) {
        for (int door = 0; door < count_of<obj_door>(); ++door) {
            if (gates_[door].box.overlaps(figure_.moved(at))) move.through.set(door);
        }
    }
    return move;
}

/// Jumps at the speed `launch`, and steers to one side for some of the frames.
std::optional<Survey::Move> Survey::player_move(Vec2 at, double launch, int side, int first_frame,
                                                int frames) const {
    Move move;
    double v_speed = -launch;
    for (int frame = 0; frame < longest_move; ++frame) {
        fall(at, v_speed);
        // Steering covers a half-open window: from frame 12 for 8 frames means 12 to 19, which at
        // 4 a frame is 32, one cell.
        const bool steering = frame >= first_frame && frame < first_frame + frames;
        const double next_x = at.x + side * walking_speed;
        if (steering && player_fits({next_x + side * wall_clearance, at.y}) && !in_hidden_strip(next_x))
            at.x = next_x;
        move.path.push_back(at);
        // A jump ends at its first landing. A walk is on the ground from the outset, so it must
        // also wait until its steering is over, or it would end after one frame.
        if (on_ground(at) && v_speed >= 0 && (launch > 0 || !steering)) return finish(std::move(move));
    }
    return std::nullopt;
}

void Survey::try_player_moves(int from) {
    const Vec2 at = spots_[from];
    if (in_hidden_strip(at.x)) return;
    const auto attempt = [&](double launch, int side, int first_frame, int frames) {
        if (auto move = player_move(at, launch, side, first_frame, frames))
            player_moves_[from].push_back(std::move(*move));
    };
    const obj_jumper* pad = in_rectangle<obj_jumper>(figure_.moved(at));
    // The jump straight up leads nowhere new, but its path lets can_touch() find things overhead.
    attempt(jump_speed, 0, 0, 0);
    for (const int side : {-1, 1}) {
        attempt(0, side, 0, 8);
        for (const int frames : {8, 16, longest_move}) attempt(jump_speed, side, 0, frames);
        // Steering late clears a ledge right beside the figure: by frame 12 it has risen 63.7, and
        // only then moves sideways.
        attempt(jump_speed, side, 12, 8);
        attempt(jump_speed, side, 0, 24);
        if (pad) attempt(pad->powerr, side, 14, longest_move);
    }
}

void Survey::add_elevator_rides() {
    // This count must skip the same elevators as find_gates(), in the same order, or a ride would
    // wait for the wrong gate. A ride without spawn points needs no gate.
    int gate = count_of<obj_door>();
    for (const obj_elevator& elevator : each<obj_elevator>()) {
        Move ride{.to = spot_below({elevator.elex, elevator.eley}).value()};
        if (!elevator.spawns.empty()) ride.through.set(gate++);
        player_moves_[spot_below(elevator.position()).value()].push_back(ride);
    }
}

void Survey::add_walks_over_double_doors() {
    for (const obj_door& door : each<obj_door>()) {
        if (door.box().width() == cell_size) continue;
        const int left = beside_top_of(door.box(), -1);
        const int right = beside_top_of(door.box(), 1);
        // No door is marked on these moves, so they can be made while the door is still shut.
        // Their paths are empty, so can_touch() finds nothing along them.
        player_moves_[left].push_back({.to = right});
        player_moves_[right].push_back({.to = left});
    }
}

int Survey::beside_top_of(const Box& door, int side) const {
    // This is the middle of the column next to the door: one 64 wide centred on 320 gives 272 or
    // 368.
    const double x = door.centre().x + side * (door.width() + cell_size) / 2;
    return spot_below({x, door.top - 2 * cell_size}).value();
}

/// Walks until it stands in another cell or has turned round.
std::optional<Survey::Move> Survey::zombie_move(int from, int side, double speed) const {
    Move move{.side = side};
    Vec2 at = spots_[from];
    double v_speed = 0;
    for (int frame = 0; frame < longest_move; ++frame) {
        fall(at, v_speed);
        const bool blocked = !fits(at + Vec2{move.side * (speed + 4), 0});
        if (!blocked) at.x += move.side * speed;
        // Climbing comes before turning, so a zombie turns at a wall only if it can't climb it.
        // The speed is set anew each frame and fall() then adds gravity, so in the air it rises
        // 3.5 a frame.
        if (in_rectangle<obj_climb_solid>(figure_.moved(at + Vec2{move.side * climbing_reach, 0}))) {
            v_speed = -climbing_speed;
        } else if (blocked || (move.side < 0 && at.x < hidden_strip)) {
            move.side = -move.side;
        }
        move.path.push_back(at);
        // Standing on no spot also differs from the start and ends the walk; finish() then rejects
        // the move.
        if (on_ground(at) && v_speed >= 0 && (spot_at(at) != from || move.side != side)) break;
    }
    for (int spot = 0; spot < std::ssize(spots_); ++spot) {
        if (std::abs(spots_[spot].x - at.x) > 5 * cell_size) continue;
        const Box occupant = figure_.moved(spots_[spot]);
        // A spot is passed if a figure standing there would overlap the zombie at any step. This
        // has to be done before finish() takes the move over.
        if (std::ranges::any_of(move.path, [&](Vec2 step) { return occupant.overlaps(figure_.moved(step)); }))
            move.passes.push_back(spot);
    }
    return finish(std::move(move));
}

Spots Survey::player_reach(int from, Gates open) const {
    Spots reached(spots_.size());
    reached[from] = true;
    for (std::vector<int> ahead{from}; !ahead.empty();) {
        const int spot = ahead.back();
        ahead.pop_back();
        for (const Move& move : player_moves_[spot]) {
            if (reached[move.to] || !move.possible(open)) continue;
            reached[move.to] = true;
            ahead.push_back(move.to);
        }
    }
    return reached;
}

Spots Survey::ways_to(int spot, Gates open) const {
    // Elevators count as open on the way back even if their gates are still shut; the set is a
    // copy, so the caller's stays as it was.
    for (int elevator = count_of<obj_door>(); elevator < std::ssize(gates_); ++elevator) open.set(elevator);
    std::vector<std::vector<int>> arrivals(spots_.size());
    for (int from = 0; from < std::ssize(spots_); ++from) {
        for (const Move& move : player_moves_[from]) {
            // Moves are filed under where they end, so the search below runs backwards from the
            // goal and needs one pass for all starting spots.
            if (move.to != from && move.possible(open)) arrivals[move.to].push_back(from);
        }
    }
    Spots leading(spots_.size());
    for (std::vector<int> ahead{spot}; !ahead.empty();) {
        const int next = ahead.back();
        ahead.pop_back();
        if (leading[next]) continue;
        leading[next] = true;
        ahead.insert(ahead.end(), arrivals[next].begin(), arrivals[next].end());
    }
    return leading;
}

bool Survey::can_touch(const Spots& reach, Gates open, const Box& box) const {
    const auto touches = [&](Vec2 at) { return figure_.moved(at).overlaps(box); };
    for (int spot = 0; spot < std::ssize(spots_); ++spot) {
        // Spots more than 128 to either side of the box's left edge are not tried, which saves
        // checking every path in the room.
        if (!reach[spot] || std::abs(spots_[spot].x - box.left) > 4 * cell_size) continue;
        for (const Move& move : player_moves_[spot]) {
            if (move.possible(open) && std::ranges::any_of(move.path, touches)) return true;
        }
    }
    return false;
}

/// A closed door is in the way of the move: the zombie walks over a double one, or else turns at it.
Survey::Heading Survey::meet_door(Heading heading, const Move& move, Gates open) const {
    const auto [from, side] = heading;
    Vec2 last = spots_[from];
    for (const Vec2 at : move.path) {
        for (std::size_t gate = 0; gate < gates_.size(); ++gate) {
            const Box& door = gates_[gate].box;
            if (open[gate] || !move.through[gate] || !door.overlaps(figure_.moved(at))) continue;
            // A zombie that starts above the door's top crosses to the far side and keeps its
            // direction. Otherwise it drops from its last step clear of the door and turns back.
            if (door.width() > cell_size && spots_[from].y < door.top)
                return {beside_top_of(door, side), side};
            return {spot_below(last).value(), -side};
        }
        last = at;
    }
    return heading;
}

Spots Survey::zombie_beat(int from, Gates open) const {
    Spots passed(spots_.size());
    for (const auto& moves : zombie_moves_) {
        std::set<Heading> walked;
        for (const int first_side : {-1, 1}) {
            // Spot and side alone settle the next move, so a repeated heading means the zombie is
            // going round in a loop. The second starting side stops as soon as it joins the first
            // one's track.
            for (Heading heading{from, first_side}; walked.insert(heading).second;) {
                passed[heading.first] = true;
                const Move& move = moves.at(heading);
                if (move.possible(open)) {
                    for (const int spot : move.passes) passed[spot] = true;
                    heading = {move.to, move.side};
                } else {
                    heading = meet_door(heading, move, open);
                }
            }
        }
    }
    return passed;
}

/// Either speed will do for each move: a fast zombie that turns to and fro above a gap drops as a slow one
/// does.
Spots Survey::zombie_reach(int from) const {
    Spots passed(spots_.size());
    // Spots merely brushed against go into passed, but the search goes on only from those where a
    // move ends. Gates are not consulted, so closed doors hold nothing back here.
    Spots walked(spots_.size());
    for (std::vector<int> ahead{from}; !ahead.empty();) {
        const int spot = ahead.back();
        ahead.pop_back();
        if (walked[spot]) continue;
        walked[spot] = passed[spot] = true;
        for (const auto& moves : zombie_moves_) {
            for (const int side : {-1, 1}) {
                const Move& move = moves.at({spot, side});
                for (const int touched : move.passes) passed[touched] = true;
                ahead.push_back(move.to);
            }
        }
    }
    return passed;
}

}  // namespace vyx
