#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/entity.hpp"

namespace vyx {

/// Which gates are open, by their places in `Survey::gates()`.
using Gates = std::bitset<32>;

/// One flag for each of a survey's spots.
using Spots = std::vector<bool>;

/// Finds where players and zombies can go in the running map, by moving their box through it at their speeds.
/// A spot is the middle of a cell that can be stood in.
class Survey {
public:
    /// A door or an elevator: it opens ways and spawn points.
    struct Gate {
        Box box;
        bool green = false;
        std::vector<Vec2> spawns;
    };

    Survey();

    const std::vector<Gate>& gates() const { return gates_; }
    const std::vector<Vec2>& spots() const { return spots_; }
    /// Where a figure let go at this point lands. Nothing if it is in a wall.
    std::optional<int> spot_below(Vec2 point) const;

    Spots player_reach(int from, Gates open) const;
    /// Where a player can get to that spot from, without another door.
    Spots ways_to(int spot, Gates open) const;
    /// Whether a player with that reach can touch the box, if need be in the middle of a jump.
    bool can_touch(const Spots& reach, Gates open, const Box& box) const;

    /// What the common zombies pass that start here and never see anybody: they turn at walls only.
    Spots zombie_beat(int from, Gates open) const;
    /// Where they can get at a player from here with every door open, turning wherever they like.
    Spots zombie_reach(int from) const;

private:
    /// A spot, and the side that a zombie there faces.
    using Heading = std::pair<int, int>;

    /// A way from one spot to another.
    struct Move {
        int to = 0;
        int side = 0;  ///< Which way a zombie then faces.
        Gates through;
        std::vector<Vec2> path;
        std::vector<int> passes;  ///< The spots whose occupant it would touch.

        bool possible(Gates open) const { return (through & ~open).none(); }
    };

    void find_gates();
    void find_spots();
    void try_player_moves(int from);
    void add_elevator_rides();
    void add_walks_over_double_doors();
    int beside_top_of(const Box& door, int side) const;
    std::optional<Move> player_move(Vec2 at, double launch, int side, int first_frame, int frames) const;
    std::optional<Move> zombie_move(int from, int side, double speed) const;
    Heading meet_door(Heading heading, const Move& move, Gates open) const;
    bool fits(Vec2 at) const;
    bool player_fits(Vec2 at) const;
    bool on_ground(Vec2 at) const { return !fits(at + Vec2{0, 1}); }
    void fall(Vec2& at, double& v_speed) const;
    std::optional<int> spot_at(Vec2 at) const;
    std::optional<Move> finish(Move move) const;

    Box figure_;
    std::vector<Gate> gates_;
    std::vector<Vec2> spots_;
    std::map<std::pair<int, int>, int> spot_of_cell_;
    std::vector<std::vector<Move>> player_moves_;
    /// For each walking speed.
    std::vector<std::map<Heading, Move>> zombie_moves_;
};

}  // namespace vyx
