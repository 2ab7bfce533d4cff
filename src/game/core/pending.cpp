// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/core/awards.hpp"
#include "game/core/culling.hpp"
#include "game/core/debug.hpp"
#include "game/core/dialog.hpp"
#include "game/core/guard.hpp"
#include "game/core/haptics.hpp"
#include "game/core/key_bindings.hpp"
#include "game/core/particles.hpp"
#include "game/core/profile.hpp"
#include "game/core/profile_string.hpp"
#include "game/core/rank.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/core/unlocks.hpp"

namespace vyx {

// clang-format off
// awards.hpp
void award_vyx_points(int) {}
void award_vyx_points_with_popup(int) {}
// False whatever the amount, even for 0.
bool spend_vyx_points(int) { return {}; }
void award_trophy(Trophy) {}
void unlock_achievement(Trophy) {}

// culling.hpp
bool scr_deactivate_drawing(const Entity&) { return {}; }
// No entity counts as out of view, while the two point tests below put every point outside.
bool scr_out_of_view(const Entity&) { return {}; }
bool point_in_view(Vec2, int) { return {}; }
bool point_in_local_views(Vec2) { return {}; }

// debug.hpp
void scr_debug_text(const Entity&, std::string_view) {}
void scr_bugs(std::string_view) {}

// dialog.hpp
Answer scr_show_message(std::string_view) { return {}; }
// `Answer{}` is `Answer::none`, which means still waiting, so a caller that polls for an answer
// goes on polling. The `bool` passed by reference keeps its value, here and in the functions
// below.
Answer scr_show_message(std::string_view, bool&) { return {}; }
Answer scr_show_question(std::string_view, bool&) { return {}; }
Answer scr_show_question_ext(std::string_view, bool&) { return {}; }
Answer scr_ask_amount(std::string_view, bool&) { return {}; }
Answer scr_get_string(std::string_view, std::string_view, bool&) { return {}; }
Answer get_password(std::string_view, std::string_view, bool&) { return {}; }
// Zero, whatever `max_amount` allows.
int picked_amount() { return {}; }
bool entering_text() { return {}; }
void show_gamepad_help() {}
// Leaves `ask_question` as it is, so a flag set elsewhere keeps `scr_check_pause` true outside
// multiplayer.
void close_dialog() {}

// guard.hpp
std::string scr_pepper() { return {}; }
void scr_secure_save_profile(const GuardedValues&) {}
void scr_secure_save_profile() {}
// An empty optional, which callers must take as a missing or damaged guard, not as three zeros.
std::optional<GuardedValues> scr_secure_load_profile() { return {}; }
void scr_save_password(std::string_view) {}
// Gives an empty string rather than the caller's fallback.
std::string scr_load_password(std::string_view) { return {}; }

// haptics.hpp
void scr_vibration(Haptic) {}

// key_bindings.hpp
std::string bound_key_name(Action) { return {}; }
void bind_key(Action, std::string_view) {}
// The key with the number 0, whatever name is asked for.
Key key_named(std::string_view) { return {}; }

// particles.hpp
void scr_particle_effects_init() {}
void rescale_particles() {}
void burst_blood(Vec2, double, double, int) {}
void burst_blood_drops(Vec2, double, double, int) {}
void burst_fire(Vec2, int) {}
void burst_flamer(Vec2, Colour, int) {}

// profile.hpp
void scr_profile() {}
void scr_reset_profile() {}
void scr_save_profile() {}
void count_kill() {}
bool refresh_steam_api() { return {}; }
std::string cloud_link_file() { return {}; }
CloudStatus cloud_status() { return {}; }
// The status is dropped, so `cloud_status` goes on giving the enum's zero value.
void set_cloud_status(CloudStatus) {}
void scr_save() {}

// profile_string.hpp
std::string build_profile_string() { return {}; }
// No list at all, which differs from an empty list: callers must test the optional before they use
// it.
std::optional<std::vector<ProfileValue>> parse_profile_string(std::string_view) { return {}; }
std::string pack_profile_string(std::string_view) { return {}; }
// Packing and unpacking both give an empty string, so a round trip does not return its input.
std::string unpack_profile_string(std::string_view) { return {}; }

// rank.hpp
void scr_get_xp(int) {}
void store_rank() {}
// Zero for every rank, so a caller must not divide by it.
int xp_for_next_rank() { return {}; }
std::string_view rank_title(int) { return {}; }

// sound.hpp
void scr_sound_play(SoundId) {}
void scr_sound_play_custom(SoundId, int) {}
void scr_sound_loop(SoundId) {}
void scr_sound_play_3D(const Entity&, SoundId) {}
void scr_gunsound(SoundId) {}
void scr_sound_play_multiplayer(SoundId, int) {}
void reset_sound_relay() {}
void step_sound_relay() {}
void play_click() {}
// False even while the music gain is above zero.
bool music_switched_on() { return {}; }

// text.hpp
void scr_text_outline(double, double, std::string_view, Colour, Colour) {}
void scr_text_outline_small(double, double, std::string_view, Colour, Colour) {}
void scr_text_size(double, double, std::string_view, double) {}
void draw_name_tag(double, double, std::string_view, Colour, double) {}

// unlocks.hpp
int skill_level(Skill) { return {}; }
// Levels are not kept: `skill_level` gives 0 after any call.
void set_skill_level(Skill, int) {}
bool owns_overkill(Overkill) { return {}; }
void grant_overkill(Overkill) {}
int overkill_count() { return {}; }
int stock(Item) { return {}; }
void set_stock(Item, int) {}
// False, in keeping with a stock that reads as 0.
bool use_stock(Item) { return {}; }
// Chosen over the `Item` version by the argument's type alone, so the two need separate
// definitions.
int stock(Material) { return {}; }
void set_stock(Material, int) {}
bool weapon_unlocked(Weapon) { return {}; }
// Keeps nothing, so `weapon_unlocked` stays false for this weapon too.
void unlock_weapon(Weapon) {}
// clang-format on

}  // namespace vyx
