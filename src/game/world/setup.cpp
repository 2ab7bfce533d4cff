/*
 * Registers the entity types of the world with the game definition. set_up_world is the way in: it
 * adds the fixtures, then turrets, robots, barricades and landmines, and hands the same definition
 * to set_up_map_rooms last.
 */
#include "game/setup.hpp"

#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/elevator.hpp"
#include "game/world/fridge.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/lights.hpp"
#include "game/world/machines.hpp"
#include "game/world/map_rooms.hpp"
#include "game/world/own_devices.hpp"
#include "game/world/pickups.hpp"
#include "game/world/scenery.hpp"
#include "game/world/secrets.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

void add_fixtures(GameDefinition& game) {
    game.add_types<obj_solid, obj_climb_solid, obj_player_block, obj_challenge_block, obj_find_solid>();
    game.add_types<obj_door, obj_key, obj_jumper, obj_elevator>();
    // These sellers are shops: each is built from a list of offers and picks one whenever it
    // appears. The group below is built from a single offer each, so a new seller needs both a
    // class and a place in one of these calls.
    game.add_types<obj_pistol_pickup, obj_smg_pickup, obj_mg_pickup, obj_shotguns_pickup,
                   obj_rifles_pickup>();
    game.add_types<obj_pickup_rifle, obj_pickup_uzi, obj_pickup_mp5, obj_pickup_shotgun, obj_pickup_ak,
                   obj_pickup_famas, obj_pickup_chainsaw, obj_pickup_heavygun>();
    game.add_types<obj_upgrade_machine, obj_random_machine, obj_fridge, obj_fridge_place>();
    game.add_types<obj_pickup_powerup, obj_money, obj_mobile_phone, obj_arise_easter>();
    game.add_types<obj_darkness, obj_lamp, obj_cave_light, obj_light_surface, obj_cablecar, obj_checkpoint>();
}

}  // namespace

void set_up_world(GameDefinition& game) {
    add_fixtures(game);
    game.add_types<obj_turret, obj_robot, obj_barricade, obj_landmine>();
    set_up_map_rooms(game);
}

}  // namespace vyx
