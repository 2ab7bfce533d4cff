#pragma once

#include "engine/assets/ids.hpp"
#include "engine/math/geometry.hpp"
#include "game/player/outfit.hpp"

namespace vyx {

// The one painter of survivors: players, bots, remote players, and their likenesses in the menus.

/// A gun as it is shown.
struct GunPose {
    SpriteId sprite = SpriteId::none;  ///< The upgraded look, if the weapon is upgraded.
    double frame = 0;
    Vec2 at;
    double angle = 0;
    double yscale = 1;  ///< -1 when it points left.
    bool visible = true;
};

/// A survivor as it is shown.
struct Figure {
    Vec2 at;
    SpriteId body = SpriteId::none;  ///< Standing, walking, walking backwards or jumping.
    double frame = 0;
    double xscale = 1;  ///< -1 when it looks left.
    double yscale = 1;
    int body_y = 0;   ///< The walking bob.
    double lean = 0;  ///< How far the body stands behind `at`, away from the way it looks.
    int hp = 10;      ///< Picks the blood stains.
    Outfit outfit;
    GunPose gun;
};

/// The shadows of the gun and the body.
void scr_draw_player_shadows(const Figure& figure);

/// The part of a chainsaw, a Minigun or a katana that lies behind the body. Nothing for other guns.
void draw_gun_back(const Figure& figure);

/// Body, pants, torso, hair and blood. The gun is drawn apart, over them.
void draw_standing_figure(const Figure& figure);

/// Kneeling by a downed ally, with the hand at `hand_frame`.
void draw_kneeling_figure(const Figure& figure, int hand_frame);

void draw_downed_figure(const Figure& figure);

/// The clothing screen's model, who holds a chainsaw. A dimmed one stands in half the light.
void draw_fashion_model(const Figure& figure, double alpha, bool dimmed);

/// A gun with the sleeves over its arms.
void draw_gun(const GunPose& gun, const Sleeves& sleeves, double xscale = 1, double alpha = 1);

/// Frames by which the second of two pistols runs behind the first.
inline constexpr double second_pistol_lag = 2;

/// The frame that the second of two pistols shows.
double second_pistol_frame(const GunPose& first);

/// The second of two pistols, which runs two frames behind the first.
void draw_second_pistol(const Figure& figure);

/// Where and how the bust that rides on a help arrow is drawn.
struct Portrait {
    Vec2 at;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    double alpha = 1;
    bool blood = false;
    bool sleeves = true;
    bool gun_at_rest = true;  ///< The gun's first frame, whatever it is doing.
};

/// Head, torso, hair and gun.
void draw_portrait(const Figure& figure, const Portrait& portrait);

/// The red marker that hovers by `viewer` and points to a downed ally. The arrow's orange tint has its own
/// alpha.
void draw_help_marker(const Figure& downed, Vec2 viewer, double alpha, double tint_alpha);

/// An arrow and a portrait that stand out from `viewer` towards an ally who is out of sight. Of `look`, the
/// alpha and the choice of layers count.
void draw_ally_pointer(const Figure& ally, Vec2 viewer, Colour arrow, const Portrait& look);

}  // namespace vyx
