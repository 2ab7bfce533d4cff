/*
 * Puts the game into a chosen state by writing its globals and entities directly instead of
 * playing up to it. Calls that pick a room, pad or network first wait for start-up to leave the
 * loading room; those that alter a match open with game(). What cannot be done is thrown as
 * PlayError.
 */
#include <fmt/core.h>

#include "engine/scene/queries.hpp"
#include "game/player/player.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/player_gun.hpp"
#include "playtest/driver.hpp"

namespace vyx {
namespace {

constexpr int startup_frames = 30;

}  // namespace

void Driver::finish_startup() {
    if (!step_until([] { return !in_room(room_loading); }, startup_frames))
        throw PlayError("start-up did not finish");
}

// The room is checked after one step, so a redirect during that frame is caught too.
void Driver::go_to(RoomId id) {
    finish_startup();
    go_to_room(id);
    step();
    if (!in_room(id)) throw PlayError(fmt::format("the game went to {} instead", room().name));
}

void Driver::start(RoomId map, GameMode mode, int bots) {
    finish_startup();
    global().gamemode = mode;
    global().botti = bots;
    // Only ever raised: 3 found and 1 asked for stays 3.
    global().found_bots = std::max(global().found_bots, bots);
    go_to(map);
}

void Driver::use_gamepad(int slot) {
    finish_startup();
    connect_pad(slot);
    global().platform = Platform::gamepad;
    global().using_gamepad = true;
    global().controller = slot;
}

void Driver::go_online() {
    finish_startup();
    global().network_on = global().online_status = true;
}

void Driver::skip_to_round(int number) {
    game();
    destroy_all<obj_zombie>();
    global().total_zombies = global().active_zombies = global().unactive_zombies = 0;
    // One short of the target: asking for round 10 leaves level at 9, with no zombies left or
    // counted.
    global().level = number - 1;
}

void Driver::kill(Entity& zombie) {
    game();
    auto* const wounded = dynamic_cast<obj_zombie*>(&zombie);
    if (!wounded) throw PlayError("only a zombie can be killed");
    // Nothing is destroyed or stepped here; only hp changes.
    wounded->hp = 0;
}

void Driver::give(WeaponCode weapon) {
    game();
    const obj_player* player = find<obj_player>();
    PlayerGun* gun = player ? player->gun() : nullptr;
    if (!gun) throw PlayError("there is no gun to give it to");
    gun->slot2 = weapon;
    gun->usedslot = Slot::first;
    scr_change_weapon_slot2(*gun);
    scr_max_ammo();
}

void Driver::set_money(double amount) {
    game();
    global().money_ = amount;
}

void Driver::set_money2(double amount) {
    game();
    global().money2_ = amount;
}

void Driver::set_rank(int level) {
    game();
    global().rank_level_ = level;
}

void Driver::set_xp(int xp) {
    game();
    global().rank_xp_ = xp;
}

// Refills hp once per call, and does nothing when there is no player.
void Driver::keep_player_whole() {
    if (obj_player* player = find<obj_player>()) player->hp = full_hp;
}

}  // namespace vyx
