// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "engine/scene/queries.hpp"
#include "engine/scene/room_file.hpp"
#include "game/world/boss_music.hpp"
#include "game/world/device.hpp"
#include "game/world/door.hpp"
#include "game/world/elevator.hpp"
#include "game/world/fridge.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/pickups.hpp"
#include "game/world/placement.hpp"
#include "game/world/terrain.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {

// clang-format off
// boss_music.hpp
void obj_boss_music::end_in(double) {}

// device.hpp
void PlacedDevice::announce_state(bool) const {}
std::optional<PlacedDevice::Grip> PlacedDevice::grip() const { return {}; }
std::string PlacedDevice::label() const { return {}; }
int TurretBody::shown_level() const { return {}; }

// door.hpp
void obj_door::on_placed(const Directive& line) { mycolor = placed_key_colour(line); trap_door = line.whole("trap", 0) != 0; spawns = placed_points(line, "spawn"); }
void obj_door::blow_open() {}
void obj_door::open_for_peer(int) {}
void obj_door::remove_quietly() {}
void reset_door_record() {}
bool door_was_opened(int) { return {}; }

// elevator.hpp
void obj_elevator::on_placed(const Directive& line) { for (const Vec2 to : placed_points(line, "to")) { elex = to.x; eley = to.y; } spawns = placed_points(line, "spawn"); }
void obj_elevator::start_ride() {}
void obj_elevator::open_doors() {}

// fridge.hpp
void obj_fridge::open_for_bot() {}
void obj_fridge::open_for_peer(int) {}
void obj_fridge::relocate_soon() {}
obj_fridge* map_fridge() { return {}; }
void open_accessory_fridge(Vec2) {}

// jump_pad.hpp
void obj_jumper::on_placed(const Directive& line) { powerr = line.real("power", powerr); }
void obj_jumper::switch_on_for_bot() {}
void obj_jumper::switch_on_for_peer() {}

// pickups.hpp
void obj_key::on_placed(const Directive& line) { mycolor = placed_key_colour(line); }
obj_pickup_powerup& drop_power_up(Vec2 at, PowerUp) { return create<obj_pickup_powerup>(at); }
void drop_bullet_upgrade(Vec2, bool) {}
void drop_material(Vec2, Material) {}
void drop_money(Vec2, double) {}
void show_prize(SpriteId, int, double) {}

// wall_buys.hpp
void obj_weapon_parent::touched_by(const LocalPlayer&) {}
void obj_weapon_parent::hide_for_a_while() {}
void obj_weapon_parent::restock() {}
// clang-format on

}  // namespace vyx
