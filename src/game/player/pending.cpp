// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/player/ally.hpp"
#include "game/player/figure.hpp"
#include "game/player/local_player.hpp"
#include "game/player/outfit.hpp"
#include "game/player/player.hpp"
#include "game/player/touch_controls.hpp"
#include "game/player/use_prompt.hpp"
#include "game/player/voice.hpp"

namespace vyx {

// clang-format off
// ally.hpp
Figure Ally::figure() const { return {}; }
// Empty braces value-initialise the return type, so the caller gets a pose made of its members'
// defaults.
GunPose Ally::gun_pose() const { return {}; }
void Ally::note_starting_side() {}
void Ally::keep_in_bounds() {}
void Ally::fall() {}
// For a bool the braces mean false: the answer is "cannot walk", whatever the argument.
bool Ally::can_walk(double) const { return {}; }

// figure.hpp
void scr_draw_player_shadows(const Figure&) {}
void draw_gun_back(const Figure&) {}
void draw_standing_figure(const Figure&) {}
void draw_kneeling_figure(const Figure&, int) {}
void draw_downed_figure(const Figure&) {}
void draw_gun(const GunPose&, const Sleeves&, double, double) {}
void draw_second_pistol(const Figure&) {}
void draw_portrait(const Figure&, const Portrait&) {}
void draw_help_marker(const Figure&, Vec2, double, double) {}
void draw_ally_pointer(const Figure&, Vec2, Colour, const Portrait&) {}

// local_player.hpp
Skills skills_for_game() { return {}; }
void LocalPlayer::face(Side) {}
void LocalPlayer::start_reviving(double) {}
void LocalPlayer::flash_hurt() {}
void LocalPlayer::suffer_attack(obj_zombie&) {}

// outfit.hpp
Colour pants_colour(int) { return {}; }
// A default `Sleeves` is black with length `none`, the same for each torso.
Sleeves sleeves_of(int) { return {}; }
// Hair and torso come out as frame 0, which is none, and the pants as black, which is undyed.
Outfit player_outfit() { return {}; }
Outfit bot_outfit(int) { return {}; }
std::string bot_name(int) { return {}; }
void scr_torso_ini() {}
// Returns its argument, which is also the answer for a sprite that has no overlay, so a caller can
// draw the result without a special case.
SpriteId scr_sleeves_init(SpriteId sprite, SleeveLength) { return sprite; }

// player.hpp
void obj_player::revive_from_afar(int, double) {}
// False, so a caller takes the branch for debug mode being off.
bool in_debug_mode() { return {}; }
void shake_view(double) {}

// touch_controls.hpp
void hide_action_buttons() {}
void scr_reset_controls() {}

// use_prompt.hpp
void show_prompt(const LocalPlayer&, std::string_view) {}
bool offer_use(const Entity&, std::string_view) { return {}; }
// A null pointer: nobody has used the thing, and a caller must test for that before reaching for a
// purse or a gun.
LocalPlayer* scr_use(const Entity&) { return {}; }

// voice.hpp
void scr_player_talk(SoundId, int) {}
void scr_player_talk_choose(SoundId, int) {}
// clang-format on

}  // namespace vyx
