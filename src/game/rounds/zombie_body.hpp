#pragma once

#include <array>

#include "engine/scene/entity.hpp"
#include "game/core/depths.hpp"
#include "game/core/side.hpp"
#include "game/rounds/zombie_kind.hpp"

namespace vyx {

/// The tints of zombies' clothes. Packets name one by its place here, counted from 1.
inline constexpr std::array zombie_tints{Colour::white,  Colour::red,  Colour::green,    Colour::navy,
                                         Colour::yellow, Colour::grey, Colour::dark_grey};

/// The `skin_darknes` of the tanks of the latest rounds.
inline constexpr double darkest_tank_skin = 0.6;

/// What a zombie, the tank and a joiner's look-alike of either have in common: the look, gravity, walking,
/// drawing and remains.
class ZombieBody : public Entity {
public:
    ZombieKind type = ZombieKind::civil;
    double hp = 1;  ///< A look-alike's is in percent.
    double start_hp = 1;
    int my_mp_id = -1;  ///< Its number in packets; -1 if it has none.

    double speedi = 1;  ///< Walking speed at 30 frames a second.
    Side dir = Side::left;
    double v_speed = 0;  ///< Its own vertical speed, which `fall` applies; see `take_over_impulse`.
    bool in_air = false;

    bool headless = false;
    bool legless = false;
    bool frozen = false;
    double in_flames = 0;  ///< How strongly it burns.
    bool shield = false;   ///< A swat's is still up.
    double doctake = 0;    ///< What a doctor takes from player 1 at each touch.

    bool uniikki = false;  ///< Wears the map's own look, such as the cop's.
    bool rare = false;
    Colour zombie_color = Colour::white;  ///< Of the body.
    Colour colori = Colour::white;        ///< Of the torso; white draws no overlay.
    Colour pants = Colour::white;
    SpriteId torso_sprite = SpriteId::none;
    SpriteId pants_sprite = SpriteId::none;
    double image_yscalee = 1;  ///< The drawn height; the box keeps its own.
    double image_anglee = 0;   ///< The drawn angle.
    double skin_darknes = 0;   ///< The tank darkens in later rounds.

    /// The header while it still has its body.
    bool is_walking_header() const;

    /// The header once it has lost its body.
    bool is_jumping_head() const { return type == ZombieKind::header && !is_walking_header(); }

    /// In the fall that leaves it a crawler.
    bool is_splitting() const;

    /// A doctor slows a little with every touch of a player.
    void slow_doctor();

    /// Throws off the head from `at`, takes the headless look and sets `headless`.
    void lose_head(Vec2 at);

protected:
    static constexpr double bursting_hp = -10;  ///< At this or below it does not fall, but bursts.
    static constexpr int chunks_of_a_body = 5;
    static constexpr double stomp_range = 600;  ///< How far the tank's footfalls are felt.
    static constexpr double max_fall_speed = 10;
    static constexpr double wall_clearance = 4;  ///< It stops when a wall is nearer than a stride and this.

    ZombieBody() { depth = depths::zombie; }

    /// Swaps the body sprite for its headless twin, if it has one.
    void take_headless_look();

    /// The body sprite and the mask for `type` and `uniikki` in this map.
    void choose_look(bool jumping_head);

    /// The tank's size and darkness in this round. Returns the scale.
    double choose_tank_skin();

    /// The doctor's arrival sound, and player 1's remark on it.
    void greet_doctor() const;

    /// Refreshes `in_air`.
    void feel_for_ground() { in_air = place_free(x, y + 1); }

    /// Moves the engine's vertical speed, which jumps and pads set, into `v_speed`.
    void take_over_impulse();

    /// One step of gravity and vertical motion, by `in_air` as it stands. The fall speed is capped first.
    void fall(double max_speed);

    /// The same, watching for what lies `v_speed` times `foresight` ahead.
    void fall(double max_speed, double foresight);

    /// Faces `dir` and walks `distance` that way, if there is room `probe` ahead. False if there is none.
    bool walk(double distance, double probe);

    /// The jumping head's mask, its look in the air and on the ground, and its spin by `degrees`.
    void animate_jumping_head(double degrees);

    /// Whether the tank's walk is at a frame in which both its feet stand still.
    bool feet_planted() const;

    /// The tank's footfalls: once for each, a shake and a puff of dust.
    void stomp();

    /// Lets player 1 be bitten again.
    static void release_player();

    /// Jolts player 1's view up and down.
    static void shake_ground(double amount);

    /// Sends up that many fire particles for each unit of `in_flames`, as the options allow.
    void emit_fire(int particles) const;

    /// Shadow, body, clothes, the swat's shield, fire and frost. Changes nothing.
    void draw_body(double shadow_alpha = 0.5) const;

    void draw_health_bar(double back_alpha, double alpha) const;

    /// Lets the fire burn down by one frame's worth.
    void cool_down();

    /// Lets the swat's shield fall once `hp` is down to the round's number. True when it does.
    bool drop_shield_if_spent();

    /// The corpse for its kind and state. A fat zombie and the doctor leave none.
    void leave_corpse() const;

    /// The three droplets of a body that has been blown apart.
    void throw_droplets() const;

    /// The two cash drops.
    void drop_cash() const;

    /// One of the death cries, one time in five.
    void cry_out() const;

    /// Player 1's remark on the death of the doctor or the tank.
    void remark_on_death(int delay) const;

private:
    void draw_layer(SpriteId layer, Colour tint, double alpha = 1) const;
    void draw_clothes() const;
    void draw_riot_gear(Colour tint, double alpha) const;

    bool myshake = true;  ///< The next footfall has yet to shake the view.
};

/// Picks the clothing overlays that fit the body sprite.
void scr_zombie_clothing(ZombieBody& zombie);

/// What each of a zombie's cash drops is worth.
double zombie_bounty();

/// Drops a material of which the player is short, if there is one.
void scr_create_craft_material(Vec2 at);

}  // namespace vyx
