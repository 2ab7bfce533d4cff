#pragma once

#include <string_view>

#include "engine/math/geometry.hpp"
#include "game/core/pad_navigation.hpp"

// The small things that all menu screens are made of.
namespace vyx {

/// The order in which a menu room is drawn, from the back to the front. Screens and panels stand at 0.
namespace menu_depths {
inline constexpr double backdrop = 1000;
inline constexpr double carousel = 100;
inline constexpr double rank_panel =
    2;  ///< Of the player room, which puts it and its list of tabs behind the tab.
inline constexpr double tab_list = 1;
inline constexpr double button = -100;
inline constexpr double player_button = -101;
inline constexpr double ticker = -200;
inline constexpr double creator = -300;
}  // namespace menu_depths

/// Frames of `spr_menu_buttons`.
namespace button_image {
inline constexpr int lock = 1;
inline constexpr int tab_marker = 2;
}  // namespace button_image

/// Frames of `spr_small_menu_buttons`.
namespace small_button {
inline constexpr int info = 0;
inline constexpr int less = 1;
inline constexpr int more = 2;
inline constexpr int scroll = 3;  ///< Points left.
}  // namespace small_button

/// The blood that spreads over a highlighted button, from its densest spots outward.
class BloodSplat {
public:
    /// Lets it spread by one frame's worth, and draws it.
    void spread(Vec2 at);
    void wipe() { blood_alpha = 0; }
    /// From 0 to 2.
    double strength() const { return blood_alpha; }

private:
    double blood_alpha = 0;
    int blood_image = 2;
};

/// One frame of a control's fade: out while the highscore table stands over the menu, and in again after.
double fade_under_highscores(double alpha);

/// The shot that confirms a choice. It cuts off the one before.
void play_pick();

/// A press held for fewer frames than this, and let go near where it went down, is a tap and not a drag.
inline constexpr int tap_frames = 5;

/// Whether a press that was held for `frames_held` and let go `strayed` from where it went down was a tap.
bool is_tap(int frames_held, Vec2 strayed);

/// -1 or 1 for a press of the d-pad or a stick pushed well over, else 0.
int firm_push(const PadLine& line, int pad);

/// Shows which of the pad's A, B, X and Y does something.
void draw_pad_hint(PadButton button, Vec2 at, double alpha = 1);

/// Black over the whole room.
void draw_black_cover(double alpha);

/// Dark corners that waver like a failing lamp.
void draw_flickering_vignette();

/// A see-through dark grey box with a black edge.
void draw_menu_box(const Box& box, double fill_alpha, double edge_alpha = 1);

/// A long outlined text with its lines `pitch` apart. Only those in view are drawn.
void draw_long_text(Vec2 at, std::string_view text, double pitch);

}  // namespace vyx
