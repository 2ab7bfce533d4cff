// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/rounds/gore.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"
#include "game/rounds/zombie_body.hpp"

namespace vyx {

// clang-format off
// gore.hpp
void throw_droplet(Vec2, double) {}
void burst_into_gore(Vec2, int) {}

// spawning.hpp
void obj_zombie_spawn::resume_counting() {}
void open_spawn_point(Vec2) {}
void open_nearest_spawn_place(Vec2) {}
// Returns a value-initialised `Vec2`, the same on each call.
Vec2 boss_entry() { return {}; }

// zombie.hpp
void obj_zombie::relocate_soon() {}
// The empty braces make this false on each call, whichever zombie is asked, and no state changes.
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
// Returns 0.0 and leaves the body as it was.
double ZombieBody::choose_tank_skin() { return {}; }
void ZombieBody::greet_doctor() const {}
void ZombieBody::fall(double) {}
// Ignores both arguments and returns false without moving the body.
bool ZombieBody::walk(double, double) { return {}; }
void ZombieBody::animate_jumping_head(double) {}
void ZombieBody::stomp() {}
void ZombieBody::emit_fire(int) const {}
void ZombieBody::draw_body() const {}
void ZombieBody::draw_health_bar(double, double) const {}
// Returns false and keeps the shield state untouched.
bool ZombieBody::drop_shield_if_spent() { return {}; }
void ZombieBody::leave_corpse() const {}
void ZombieBody::drop_cash() const {}
void ZombieBody::cry_out() const {}
void ZombieBody::remark_on_death(int) const {}
void scr_zombie_clothing(ZombieBody&) {}
void scr_create_craft_material(Vec2) {}
// clang-format on

}  // namespace vyx
