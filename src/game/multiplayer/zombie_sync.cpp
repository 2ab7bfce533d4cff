// Zombies on the wire: what the host sends, and which ghost a joiner hands it to.

#include "game/multiplayer/zombie_sync.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/host_session.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"

namespace vyx {
namespace {

// Slots run from 0 to 14. Two are kept for the doctor and the tank, which leaves 13 for the rest;
// the assertion ties the range to what the wire can carry.
constexpr int slot_count = 15;
constexpr int doctor_slot = 10;
constexpr int tank_slot = 11;
static_assert(wire::ZombieSlot::least == 0 && wire::ZombieSlot::most == slot_count - 1);

constexpr double check_period = 3;
constexpr double resend_period = 90;
constexpr double unreported_health_factor = 1.1;
constexpr double spawn_point_reach = 16;

// Serves the host's zombies and a joiner's ghosts alike. Null if none holds the slot.
template <class Zombie>
Zombie* in_slot(int slot) {
    for (Zombie& zombie : each<Zombie>()) {
        if (zombie.my_mp_id == slot) return &zombie;
    }
    return nullptr;
}

// --- The host ---

int free_slot_for(ZombieKind kind) {
    // A zombie that holds a slot already counts as its occupant, so asking again on its behalf
    // gives a different one.
    const auto is_free = [](int slot) { return !in_slot<obj_zombie>(slot); };
    // A second doctor, while slot 10 is held, gets an ordinary slot like any other zombie. The
    // same goes for a second tank.
    if (kind == ZombieKind::doctor && is_free(doctor_slot)) return doctor_slot;
    if (kind == ZombieKind::tank && is_free(tank_slot)) return tank_slot;
    for (int slot = 0; slot < slot_count; ++slot) {
        if (slot != doctor_slot && slot != tank_slot && is_free(slot)) return slot;
    }
    trace("DERP ERROR");
    // Every ordinary slot is taken. `scr_send_zombie` sends nothing for a zombie with a negative
    // slot.
    return -1;
}

/// The place of a value in a list, counted from 1; `otherwise` if it is not there.
int number_in(const auto& list, const auto& value, int otherwise) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? otherwise : static_cast<int>(found - list.begin()) + 1;
}

// 0 stands for the spawner's place, and also for a start that is not in the list. `spawn_spot`
// turns the number back into a place.
int spawn_spot_of(const obj_zombie& zombie) {
    const Vec2 start{zombie.xstart, zombie.ystart};
    const auto* spawner = find<obj_zombie_spawn>();
    return spawner && spawner->position() == start ? 0 : number_in(global().spawn_pos, start, 0);
}

Vec2 spawn_spot(int number) {
    const std::vector<Vec2>& places = global().spawn_pos;
    // The third place travels as 3 and is read from `places[2]`, so both machines need the same
    // list in the same order. Any other number leads to the spawner, or to the origin if there is
    // none.
    if (number >= 1 && number <= std::ssize(places)) return places[number - 1];
    const auto* spawner = find<obj_zombie_spawn>();
    return spawner ? spawner->position() : Vec2{};
}

// 150 left of 200 is sent as 75, so the receiver does not get the absolute health.
double health_percent(const obj_zombie& zombie) {
    return 100 * zombie.hp / zombie.start_hp;
}

/// One that stands still is sent as going the way that it looks.
bool heads_right(const obj_zombie& zombie) {
    return zombie.dir == Side::none ? zombie.image_xscale > 0 : zombie.dir == Side::right;
}

// A tint that is not in `zombie_tints` is sent as 1, the first in the list.
wire::ZombieSpawn spawn_record(const obj_zombie& zombie) {
    return {.slot = zombie.my_mp_id,
            .health = health_percent(zombie),
            .speed = zombie.speedi,
            .v_speed = zombie.v_speed,
            .spawn_spot = spawn_spot_of(zombie),
            .facing_right = heads_right(zombie),
            .sprite = zombie.sprite_index,
            .type = zombie.type,
            .torso_colour = number_in(zombie_tints, zombie.colori, 1),
            .pants_colour = number_in(zombie_tints, zombie.pants, 1),
            .unique = zombie.uniikki,
            .rare = zombie.rare};
}

wire::ZombieStatus status_record(const obj_zombie& zombie) {
    return {.slot = zombie.my_mp_id,
            .health = health_percent(zombie),
            .sprite = zombie.sprite_index,
            .headless = zombie.headless,
            .frozen = zombie.frozen};
}

wire::ZombieMotion motion_record(const obj_zombie& zombie) {
    return {.slot = zombie.my_mp_id,
            .speed = zombie.speedi,
            .v_speed = zombie.v_speed,
            .x = zombie.x,
            .y = zombie.y,
            .facing_right = heads_right(zombie)};
}

// Sideways movement alone does not count: a zombie that keeps its direction is left to the
// joiner's own simulation. The limits are those of the players, 8 up and 16 down.
bool motion_outdated(const obj_zombie& zombie) {
    return zombie.dir != zombie.last_send.dir || strayed_vertically(zombie.last_send.y, zombie.y);
}

bool status_outdated(const obj_zombie& zombie) {
    using enum ZombieKind;
    const ZombieSent& sent = zombie.last_send;
    const bool shows_health = zombie.type == tank || zombie.type == doctor || zombie.type == header;
    // With 1000 last noted, 909 is reported, since 909 times 1.1 is 999.9, but 910 is not. A rise
    // in health does not count, and for other kinds health alone is no reason to send.
    return (shows_health && sent.hp > zombie.hp * unreported_health_factor) ||
           sent.headless != zombie.headless || sent.frozen != zombie.frozen ||
           sent.sprite != zombie.sprite_index;
}

void send_in_full(obj_zombie& zombie) {
    scr_send_zombie(zombie, ZombieRecord::motion);
    scr_send_zombie(zombie, ZombieRecord::status);
}

/// Tells the joiners, several times a second, what they could not guess of the zombies.
class ZombieReporter final : public Entity {
    void on_create() override {
        visible = false;
        checking.set(1);
    }

    void check() {
        // The alarm is set again at each check, which keeps the reporter going.
        checking.set(scaled_frames(check_period));
        for (obj_zombie& zombie : each<obj_zombie>()) {
            // Health is rounded first, so a zombie with 0.4 left is already passed over as dead.
            if (round_even(zombie.hp) <= 0) continue;
            if (motion_outdated(zombie)) scr_send_zombie(zombie, ZombieRecord::motion);
            if (status_outdated(zombie)) scr_send_zombie(zombie, ZombieRecord::status);
            // The slot spreads these over different frames.
            if (zombie.send_counter > resend_period + zombie.my_mp_id) send_in_full(zombie);
        }
    }

    Alarm checking{this, &ZombieReporter::check};
};

// --- A joiner ---

void take(const wire::ZombieSpawns& message) {
    for (const wire::ZombieSpawn& record : message.records) {
        // Looked up before the new ghost is made, because afterwards two ghosts could hold the
        // same slot.
        auto* predecessor = in_slot<obj_ghost_zombie>(record.slot);
        // A dead predecessor is removed at once, and the exchange clears the pointer so that
        // `take_spawn` is not handed a destroyed ghost. A living one is passed on to it.
        if (predecessor && predecessor->hp <= 0) std::exchange(predecessor, nullptr)->destroy();
        create<obj_ghost_zombie>(spawn_spot(record.spawn_spot)).take_spawn(record, predecessor);
    }
}

void take(const wire::ZombieStatus& record) {
    // An update for a slot without a ghost is dropped; only a spawn record makes one.
    if (auto* ghost = in_slot<obj_ghost_zombie>(record.slot)) ghost->take_status(record);
}

void take(const wire::ZombieMotion& record) {
    if (auto* ghost = in_slot<obj_ghost_zombie>(record.slot)) ghost->take_motion(record);
}

void take(const wire::ZombieUpdates& message) {
    for (const auto& record : message.records) std::visit([](const auto& part) { take(part); }, record);
}

void take(const wire::ZombieDeath& death) {
    if (auto* ghost = in_slot<obj_ghost_zombie>(death.slot)) ghost->take_death(death.exploded);
}

// Lets `std::visit` accept the message types that do not concern zombies. The exact overloads
// above win over it, but a new zombie message without one would end here silently.
void take(const auto& /*other*/) {}

}  // namespace

// Can be called again without harm to the pace of reports, as a second reporter is not made. A
// joiner does nothing.
void start_zombie_sync() {
    if (is_host() && !exists<ZombieReporter>()) create<ZombieReporter>();
}

// The slot is -1 if none was free, and the zombie then stays unknown to the joiners.
void take_zombie_slot(obj_zombie& zombie) {
    if (!is_host()) return;
    zombie.my_mp_id = free_slot_for(zombie.type);
    zombie.send_ghost = true;
}

// Works on the host alone, for a zombie with a slot. A spawn record may come back here through
// `send_in_full`, but with motion and status only, so it goes no deeper than that.
void scr_send_zombie(obj_zombie& zombie, ZombieRecord record) {
    if (!is_host() || zombie.my_mp_id < 0) return;
    switch (record) {
        case ZombieRecord::spawn: announce(wire::ZombieSpawns{{spawn_record(zombie)}}); break;
        case ZombieRecord::status: announce(wire::ZombieUpdates{{status_record(zombie)}}); break;
        case ZombieRecord::motion: announce(wire::ZombieUpdates{{motion_record(zombie)}}); break;
    }
    // Any record restarts the wait for the full resend, so only a zombie that has been quiet for a
    // while gets one.
    zombie.send_counter = 0;
    zombie.last_send = {.dir = zombie.dir,
                        .y = zombie.y,
                        .hp = zombie.hp,
                        .headless = zombie.headless,
                        .frozen = zombie.frozen,
                        .sprite = zombie.sprite_index};

    // Announced again for a late joiner, it has long left the place where its ghost appears.
    if (record == ZombieRecord::spawn &&
        distance_between(zombie.position(), spawn_spot(spawn_spot_of(zombie))) > spawn_point_reach)
        send_in_full(zombie);
}

void scr_zombie_send_deathcall(const obj_zombie& zombie, bool exploded) {
    if (!is_host()) return;
    // Without a slot there is no ghost to name, so a chat message goes out instead of a death
    // record.
    if (zombie.my_mp_id < 0)
        return scr_add_chat_message("ZMB Destroy error", ChatColour::red, ChatReach::everyone);
    announce(wire::ZombieDeath{.slot = zombie.my_mp_id, .exploded = exploded});
    if (auto* session = find<obj_mp_server>()) session->share_round_soon();
}

void forget_ghost_zombies() {
    for (obj_ghost_zombie& ghost : each<obj_ghost_zombie>()) ghost.vanish();
}

// Messages go to the `take` for their type, and those about anything else fall through to the
// empty one.
void receive_zombies(const wire::Message& message) {
    std::visit([](const auto& news) { take(news); }, message);
}

}  // namespace vyx
