// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/rounds/death_screen.hpp"
#include "game/rounds/goals.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/power_ups.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"
#include "game/rounds/zombie_body.hpp"

namespace vyx {

// clang-format off
// death_screen.hpp
void show_death_buttons() {}

// goals.hpp
void scr_create_trophy(Trophy) {}
void scr_player_trophys() {}
void offer_daily_mission() {}
bool daily_mission_done() { return {}; }
void scr_daily_ingame() {}

// gore.hpp
void throw_droplet(Vec2, double) {}
void burst_into_gore(Vec2, int) {}

// level_counter.hpp
void obj_level_counter::flash_hurt(int) {}
void obj_level_counter::show_info(std::string_view, int) {}
void obj_level_counter::show_new_gun(std::string_view, int) {}
void obj_level_counter::type_death_text(std::string_view, std::string_view) {}
void obj_level_counter::finish_custom_map() {}
PathGrid* path_grid() { return {}; }

// power_ups.hpp
void start_timed_power_up(PowerUp) {}

// rewards.hpp
void scr_add_points(int) {}
void scr_add_money(double) {}
void earn_combat_xp(int) {}
void bump_xp_bar() {}

// spawning.hpp
void open_spawn_point(Vec2) {}
void open_nearest_spawn_place(Vec2) {}
Vec2 boss_entry() { return {}; }

// zombie.hpp
bool obj_zombie::claim_kill() { return {}; }
void obj_zombie::rest_after_bite(double) {}
void obj_zombie::rest_after_theft(double) {}
void obj_zombie::slow_doctor() {}
void obj_zombie::lose_legs() {}
void obj_zombie::retarget_soon() {}
void start_blast_check() {}
void damage_all_zombies(double) {}

// zombie_body.hpp
bool ZombieBody::is_walking_header() const { return {}; }
void ZombieBody::lose_head(Vec2) {}
void ZombieBody::choose_look(bool) {}
double ZombieBody::choose_tank_skin() { return {}; }
void ZombieBody::greet_doctor() const {}
void ZombieBody::fall(double) {}
bool ZombieBody::walk(double, double) { return {}; }
void ZombieBody::animate_jumping_head(double) {}
void ZombieBody::stomp() {}
void ZombieBody::emit_fire(int) const {}
void ZombieBody::draw_body() const {}
void ZombieBody::draw_health_bar(double, double) const {}
bool ZombieBody::drop_shield_if_spent() { return {}; }
void ZombieBody::leave_corpse() const {}
void ZombieBody::drop_cash() const {}
void ZombieBody::cry_out() const {}
void ZombieBody::remark_on_death(int) const {}
void scr_zombie_clothing(ZombieBody&) {}
void scr_create_craft_material(Vec2) {}
// clang-format on

}  // namespace vyx
