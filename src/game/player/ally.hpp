#pragma once

#include <string>

#include "engine/math/numbers.hpp"
#include "engine/scene/queries.hpp"
#include "game/core/side.hpp"
#include "game/player/figure.hpp"

namespace vyx {

class Gun;

inline constexpr int full_hp = 10;

/// `reva` when a revive is complete.
inline constexpr double full_revive = 100;

/// Bleeding out takes this many frames at 30 a second.
inline constexpr double bleed_out_frames = 1000;

/// Players and bots stay this far from the room's left edge, and from the right one if they started there.
inline constexpr double edge_strip = 200;

/// Whoever fights the zombies, and whom they chase: player 1, player 2, a bot or a remote player.
class Ally : public Entity {
public:
    int hp = full_hp;
    std::string name;
    Outfit outfit;
    Handle<Gun> mygun;  ///< Empty for a remote player, whose gun is only a picture.

    double v_speed = 0;       ///< Its own fall speed; the engine's stays 0.
    double moving_speed = 0;  ///< How far it walked in this step, to the right.
    bool in_air = false;
    int body_y = 0;                   ///< The walking bob.
    Side starting_side = Side::left;  ///< The half of the room in which it was created.

    bool reviving = false;  ///< Kneels by someone who is down.
    bool revaa = false;     ///< Is down, and someone has begun to revive it.
    double reva = 0;        ///< How far that has come: it stands again at 100.
    double bleed_out = 0;   ///< Rises to 1 while it lies unhelped.

    bool standing() const { return hp > 0; }
    bool down() const { return hp <= 0; }

    /// How it looks now, for the figure painter.
    Figure figure() const;

    /// The pose of `mygun`, unless overridden.
    virtual GunPose gun_pose() const;

protected:
    double lean = 0;  ///< How far the drawn body stands behind the position.

    /// From `on_create`: a survivor standing still at that depth, with the one box of all poses. Also notes
    /// the starting side.
    void take_shape(double own_depth);

    /// Sets `starting_side` from where it stands.
    void note_starting_side();

    /// Keeps it out of the left edge strip, and out of the right one if it started on that side.
    void keep_in_bounds();

    /// How long a zombie rests after an attack on an ally.
    static double attack_rest();

    /// Sets `in_air` by the place just below.
    void sense_ground() { in_air = place_free(x, y + 1); }

    /// One step of gravity and vertical motion, by `in_air` as it stands.
    void fall();

    /// Whether it could stand `dx` further right. Player-only blocks count as walls here.
    bool can_walk(double dx) const;

    /// The standing sprite, not animated.
    void stop_walking();

    /// Sets `body_y` from the sprite and its frame.
    void bob();

    /// Back on its feet with full health, and no revive or bleeding under way.
    void get_up();

    /// Draws it standing, kneeling or downed, and shows `mygun` only with the first. The last two also
    /// become its sprite, and going down ends its `reviving`. A downed figure casts no shadow.
    void show_pose(bool shadows, int hand_frame = 1);
};

/// The nearest ally of that type who is not down.
template <std::derived_from<Ally> T = Ally>
T* scr_instance_find_nearest(Vec2 from) {
    T* best = nullptr;
    for (T& ally : each<T>()) {
        if (ally.down()) continue;
        if (!best || distance_between(from, ally.position()) < distance_between(from, best->position()))
            best = &ally;
    }
    return best;
}

}  // namespace vyx
