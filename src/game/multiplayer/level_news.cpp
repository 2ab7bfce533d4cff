// What other players have done to the level. Where the thing itself does not pass the news on, the host does
// so here.

#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_devices.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/receivers.hpp"
#include "game/multiplayer/zombie_sync.hpp"
#include "game/player/player.hpp"
#include "game/world/door.hpp"
#include "game/world/elevator.hpp"
#include "game/world/fridge.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

bool is_own(int slot) {
    return slot == global().mp_id;
}

template <class Thing>
Thing* numbered(int Thing::*id, int number) {
    for (Thing& thing : each<Thing>()) {
        if (thing.*id == number) return &thing;
    }
    return nullptr;
}

void take(const wire::DoorOpen& news) {
    auto* door = numbered(&obj_door::door_id, news.door);
    if (door && !is_own(news.slot)) door->open_for_peer(news.slot);
}

void take(const wire::PowerupDrop& news) {
    place_power_up({news.x, news.y}, news.kind.as<PowerUp>());
}

void take(const wire::JumperUse& news) {
    auto* pad = numbered(&obj_jumper::bouncer_id, news.pad);
    if (!pad || is_own(news.slot)) return;
    pad->switch_on_for_peer();
    if (is_host()) announce(news);
}

void take(const wire::FridgeBought& news) {
    obj_fridge* fridge = map_fridge();
    if (fridge && !is_own(news.slot)) fridge->open_for_peer(news.slot);
}

void take(const wire::FridgeMoved& news) {
    obj_fridge* fridge = map_fridge();
    if (!fridge || is_own(news.slot)) return;
    if (is_host()) return fridge->relocate_soon();
    fridge->move_to({1.0 * news.x, 1.0 * news.y});
    fridge->visible = true;
}

void take(const wire::ElevatorDoor& news) {
    auto* elevator = numbered(&obj_elevator::elevator_id, news.elevator);
    if (!elevator) return;
    if (news.ride) {
        elevator->start_ride();
    } else {
        elevator->open_doors();
    }
}

void take(const wire::SoundEvent& news) {
    if (!is_own(news.slot)) scr_sound_play_multiplayer(news.sound.as<SoundId>(), news.slot);
}

void take(const wire::PlayerRevive& news) {
    if (auto* player = find<obj_player>(); player && is_own(news.revived))
        player->revive_from_afar(news.reviver, news.frames);
    obj_ghost_player* reviver = ghost_player(news.reviver);
    if (!reviver) return;
    reviver->kneel();
    if (is_host()) announce(news);
}

// While someone joins, the other joiners are shielded: their zombies are about to be replaced.
void take(const wire::GameRunning& /*news*/) {
    start_timed_power_up(PowerUp::shield);
}

/// The one who asked, a late joiner or one whose link broke, is shielded while his zombies come anew. Nobody
/// else is: a link that breaks in play is no reason for them to stop being bitten.
void take(const wire::WorldAnswer& world) {
    if (!is_own(world.slot)) return;
    start_timed_power_up(PowerUp::shield);
    forget_ghost_zombies();
    if (!world.key_exists) destroy_all<obj_key>();
    if (obj_fridge* fridge = map_fridge()) fridge->move_to({1.0 * world.fridge_x, 1.0 * world.fridge_y});
    for (obj_door& door : each<obj_door>()) {
        const bool listed = door.door_id >= 1 && door.door_id <= std::ssize(world.doors_open);
        if (listed && world.doors_open[door.door_id - 1]) door.remove_quietly();
    }
}

template <class Message>
void take(const Message& message) {
    if constexpr (Message::command == wire::Command::item_sync) apply_item_sync(message);
}

}  // namespace

void receive_level_news(const wire::Message& message) {
    std::visit([](const auto& news) { take(news); }, message);
}

}  // namespace vyx
