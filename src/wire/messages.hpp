#pragma once

// Every multiplayer message. This is the one header that a sender needs:
//
//     announce(wire::DoorOpen{.door = door_id, .slot = my_id});
//
// A field's type holds its range (fields.hpp). `layout` gives the order on the wire, and serves both the
// reader and the writer. Where one command has several forms, each is a struct, told from the others by a
// `tag` or by who sends it.

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "wire/fields.hpp"

namespace vyx::wire {

enum class Command : std::int16_t {
    relay_control = 0,
    player_add = 1,
    keep_alive = 2,
    add_message = 3,
    player_state = 4,
    shot_fired = 5,
    zombie_state = 6,
    door_open = 7,
    powerup_drop = 8,
    round_info = 9,
    jumper_use = 10,
    fridge_update = 11,
    sound_event = 12,
    player_revive = 13,
    ready_toggle = 14,
    map_vote_cast = 15,
    heartbeat = 16,
    map_start = 17,
    item_sync = 18,
    relay_pong = 19,
    relay_ping = 20,
    end_countdown = 21,
    shell_fired = 22,
    player_leave = 23,
    zombie_death = 24,
    game_join = 25,
    elevator_door = 26,
};

/// Who made a packet.
enum class Origin { host, joiner, relay };

inline constexpr int host_slot = 1;
inline constexpr int slot_count = 4;
/// The name in a roster slot that nobody holds.
inline constexpr char free_slot_name[] = "NULL";
/// The password of a game that has none.
inline constexpr char no_password[] = "0";
/// What the public game list shows in place of a game's password.
inline constexpr char password_marker[] = "PASSWORDSET";
/// Ends the author's name in a typed chat line.
inline constexpr char chat_name_mark[] = ":|>";

// --- From a peer to the relay ---

/// The host has room for another player. On a LAN it goes to the joiners, who take it as a `SocketAssigned`.
struct FreeSlotNotice {
    static constexpr Command command = Command::relay_control;
    std::string session;

    void layout(auto& io) { io.only_from(Origin::host).tag(0)(session); }
};

struct RegisterGame {
    static constexpr Command command = Command::relay_control;
    Word socket_id;
    std::string session;
    std::string password = no_password;
    std::string name;
    std::string version;
    /// What proves a host that calls back for its game: the `HostProof` that the relay gave it. Empty in a
    /// game's first registration, which asks for one; older games send none.
    std::optional<std::string> proof;

    void layout(auto& io) {
        io.only_from(Origin::host).tag(1)(socket_id, session, password, name, version).trailing(proof);
    }
};

struct JoinGame {
    static constexpr Command command = Command::relay_control;
    Word socket_id;
    std::string session;
    std::string password = no_password;
    std::string name;

    void layout(auto& io) { io.only_from(Origin::joiner).tag(2)(socket_id, session, password, name); }
};

struct RelayPing {
    static constexpr Command command = Command::relay_ping;
    std::string name;  ///< Letters and digits only.
    Word socket_id;
    Byte game_version;  ///< The game's version without its dots: 140 for 1.4.0.

    void layout(auto& io) { io(name, socket_id, game_version); }
};

// --- From the relay to a peer. Only the player named acts on one. ---

struct SocketAssigned {
    static constexpr Command command = Command::relay_control;
    Amount<std::int16_t, -32768, 32767> socket_id;

    void layout(auto& io) { io.only_from(Origin::relay).tag(0)(socket_id); }
};

struct PeerDropped {
    static constexpr Command command = Command::relay_control;
    std::string name;

    void layout(auto& io) { io.only_from(Origin::relay).tag(1)(name); }
};

struct PingAnswer {
    static constexpr Command command = Command::relay_control;
    std::string name;

    void layout(auto& io) { io.only_from(Origin::relay).tag(2)(name); }
};

struct PeerOutdated {
    static constexpr Command command = Command::relay_control;
    std::string name;

    void layout(auto& io) { io.only_from(Origin::relay).tag(3)(name); }
};

struct PeerRefused {
    static constexpr Command command = Command::relay_control;
    std::string name;
    std::string reason;  ///< Shown to the player as it stands.

    void layout(auto& io) { io.only_from(Origin::relay).tag(4)(name, reason); }
};

/// To a host whose registration asked for it, and to nobody else: the host's word for calling back to its
/// game, from whatever address. Its joiners know all else that a registration says.
struct HostProof {
    static constexpr Command command = Command::relay_control;
    std::string name;
    std::string proof;  ///< Letters and digits.

    void layout(auto& io) { io.only_from(Origin::relay).tag(5)(name, proof); }
};

/// Stops the ping counter, and nothing else.
struct RelayPong {
    static constexpr Command command = Command::relay_pong;

    void layout(auto&) {}
};

// --- The lobby ---

struct JoinRequest {
    static constexpr Command command = Command::player_add;
    std::string name;
    std::string version;
    Byte level;
    Byte hair;
    Byte torso;
    WeaponNumber weapon;
    ColourText pants;
    Word melee;
    Byte perk;
    Byte run_skill;
    bool dual_guns = false;

    void layout(auto& io) {
        io.only_from(Origin::joiner);
        io(name, version, level, hair, torso, weapon, pants, melee, perk, run_skill, dual_guns);
    }
};

struct RosterEntry {
    std::string name = free_slot_name;
    Byte level;
    Byte hair;
    Byte torso;
    WeaponNumber weapon;
    ColourText pants;
    bool ready = false;
    Code<std::uint8_t, 0, 7> vote;  ///< 0 for none.
    bool paused = false;
    Slot slot;
    Byte run_skill;
    bool dual_guns = false;

    void layout(auto& io) {
        io(name, level, hair, torso, weapon, pants, ready, vote, paused, slot, run_skill, dual_guns);
    }
};

struct Roster {
    static constexpr Command command = Command::player_add;
    std::array<RosterEntry, slot_count> players;  ///< Slot 1 first.

    void layout(auto& io) {
        io.only_from(Origin::host);
        for (RosterEntry& player : players) io(player);
    }
};

struct ServerDestroyed {
    static constexpr Command command = Command::keep_alive;

    void layout(auto& io) { io.tag("SERVER_DESTROYED"); }
};

/// No slot was free for this player, or the host has dropped him for silence.
struct ServerFull {
    static constexpr Command command = Command::keep_alive;
    std::string name;  ///< Letters and digits only, here and in the next two.

    void layout(auto& io) { io.tag("SERVER_FULL")(name); }
};

struct WrongVersion {
    static constexpr Command command = Command::keep_alive;
    std::string name;

    void layout(auto& io) { io.tag("WRONG_VERSION")(name); }
};

struct ClientTimeout {
    static constexpr Command command = Command::keep_alive;
    std::string name;

    void layout(auto& io) { io.tag("CLIENT_TIMEOUT")(name); }
};

enum class ChatColour : std::uint8_t { white = 0, green = 1, red = 2, orange = 3 };

constexpr bool is_named(ChatColour colour) {
    switch (colour) {
        case ChatColour::white:
        case ChatColour::green:
        case ChatColour::red:
        case ChatColour::orange: return true;
    }
    return false;
}

struct ChatLine {
    static constexpr Command command = Command::add_message;
    std::string text;
    CodeOrFirst<0, 3> colour;  ///< A `ChatColour`.

    void layout(auto& io) { io(text, colour); }
};
static_assert(carries_every<decltype(ChatLine::colour), ChatColour>());

struct ReadyToggle {
    static constexpr Command command = Command::ready_toggle;
    Slot slot;
    bool ready = false;

    void layout(auto& io) { io(slot, ready); }
};

struct MapVoteCast {
    static constexpr Command command = Command::map_vote_cast;
    Slot slot;
    Code<std::uint8_t, 1, 7> map;  ///< 7 is "any map".

    void layout(auto& io) { io(slot, map); }
};

struct Heartbeat {
    static constexpr Command command = Command::heartbeat;
    std::string name;
    bool paused = false;

    void layout(auto& io) { io(name, paused); }
};

struct MapStart {
    static constexpr Command command = Command::map_start;
    MapNumber map;

    void layout(auto& io) { io(map); }
};

struct EndCountdown {
    static constexpr Command command = Command::end_countdown;
    Byte seconds;

    void layout(auto& io) { io(seconds); }
};

struct PlayerLeave {
    static constexpr Command command = Command::player_leave;
    Slot slot;

    void layout(auto& io) { io(slot); }
};

// --- Joining a game that is under way ---

struct GameRunning {
    static constexpr Command command = Command::game_join;
    MapNumber map;

    void layout(auto& io) { io.only_from(Origin::host).tag(0)(map); }
};

struct WorldRequest {
    static constexpr Command command = Command::game_join;
    Slot slot;

    void layout(auto& io) { io.only_from(Origin::joiner)(slot); }
};

struct WorldAnswer {
    static constexpr Command command = Command::game_join;
    Slot slot;  ///< Who asked.
    bool key_exists = false;
    Word fridge_x;
    Word fridge_y;
    std::vector<bool> doors_open;  ///< Door 1 first. Between 1 and 50 of them travel.

    void layout(auto& io) {
        io.only_from(Origin::host).tag(1)(slot, key_exists, fridge_x, fridge_y).flags(doors_open, 1, 50);
    }
};

// --- Players ---

struct PlayerPosition {
    Slot slot;
    Code<std::uint8_t, 0, 2> direction;  ///< 0 standing, 1 right, 2 left.
    Coarse x;
    Exact y;
    VerticalSpeed v_speed;

    void layout(auto& io) { io.tag(0).digits(slot, direction)(x, y, v_speed); }
};

struct PlayerGun {
    Slot slot;
    GunAngle angle;
    GunSprite sprite;
    AnimationSpeed image_speed;

    void layout(auto& io) { io.tag(1)(slot).tag(0)(angle, sprite, image_speed); }
};

struct PlayerStatus {
    Slot slot;
    Byte health;
    bool paused = false;
    Tally money;
    Tally kills;  ///< Travels from the host only.

    void layout(auto& io) {
        io.tag(1)(slot).tag(1)(health, paused, money);
        if (io.origin() == Origin::host) io(kills);
    }
};

using PlayerRecord = std::variant<PlayerPosition, PlayerGun, PlayerStatus>;

/// Any number of records, none included. A reader keeps those before one that is cut short, and takes at most
/// three from a joiner, or at most four gun and status records from the host.
struct PlayerState {
    static constexpr Command command = Command::player_state;
    std::vector<PlayerRecord> records;

    void layout(auto& io) { io.player_records(records); }
};

struct PlayerRevive {
    static constexpr Command command = Command::player_revive;
    Slot revived;
    Slot reviver;
    Byte frames;

    void layout(auto& io) { io(revived, reviver, frames); }
};

struct SoundEvent {
    static constexpr Command command = Command::sound_event;
    Slot slot;
    SoundNumber sound;

    void layout(auto& io) { io(slot, sound); }
};

// --- Shots ---

/// Whose projectile it is, where it starts and where it heads.
struct Shot {
    Slot sender;  ///< The host when it passes a joiner's shot on, else the owner.
    Slot owner;
    Coarse x;
    Coarse y;
    ShotHeading direction;

    void layout(auto& io, int type) { io.digits(sender, owner).tag(type)(x, y, direction); }
};

enum class BulletKind {
    plain,
    blade,
    dragonbreath,
    rocket,
    raygun,
    crossbow,
    megu,
    alien,
    freezer,
    splitting
};

struct BulletProperties {
    Code<std::uint8_t, 0, 9> kind;  ///< A `BulletKind`.
    Damage damage;
    Amount<std::uint8_t, -1, 8> pierce;
    Amount<std::uint8_t, -1, 8> bounce;
    bool upgraded = false;
    WeaponNumber weapon;

    void layout(auto& io) { io(kind, damage).digits(pierce, bounce, 1)(upgraded, weapon); }
};

struct BulletShot {
    static constexpr Command command = Command::shot_fired;
    Shot shot;
    std::optional<BulletProperties> properties;  ///< Empty: the same as this owner's last bullet.

    void layout(auto& io) {
        shot.layout(io, 1);
        io.unless_flagged(properties);
    }
};

struct GrenadeShot {
    static constexpr Command command = Command::shot_fired;
    Shot shot;
    bool molotov = false;

    void layout(auto& io) {
        shot.layout(io, 2);
        io(molotov);
    }
};

struct LauncherShot {
    static constexpr Command command = Command::shot_fired;
    Shot shot;
    bool upgraded = false;

    void layout(auto& io) {
        shot.layout(io, 3);
        io(upgraded);
    }
};

struct MeatShot {
    static constexpr Command command = Command::shot_fired;
    Shot shot;

    void layout(auto& io) { shot.layout(io, 4); }
};

/// An impact explosive or a land mine went off.
struct BlastShot {
    static constexpr Command command = Command::shot_fired;
    Shot shot;

    void layout(auto& io) { shot.layout(io, 5); }
};

struct BigGunFlash {
    static constexpr Command command = Command::shot_fired;
    Slot sender;
    Slot owner;  ///< Always the sender.

    void layout(auto& io) { io.digits(sender, owner).tag(6); }
};

struct FlameShot {
    static constexpr Command command = Command::shot_fired;
    Shot shot;
    bool floor_flame = false;
    bool upgraded = false;  ///< Does not travel for a floor flame.

    void layout(auto& io) {
        shot.layout(io, 7);
        io(floor_flame);
        if (!floor_flame) io(upgraded);
    }
};

struct ShellFired {
    static constexpr Command command = Command::shell_fired;
    Slot owner;
    Exact x;
    Exact y;
    ShellHeading direction;

    void layout(auto& io) { io(owner, x, y, direction); }
};

// --- Zombies ---

using ZombieSlot = Code<std::uint8_t, 0, 14>;
using ClothesColour = Code<std::uint8_t, 1, 7>;
inline constexpr int max_zombie_records = 12;

struct ZombieSpawn {
    ZombieSlot slot;
    HealthPercent health;
    WalkingSpeed speed;
    VerticalSpeed v_speed;
    Code<std::uint8_t, 0, 255>
        spawn_spot;  ///< The n-th spawn place; 0 or an unknown one is the main spawner.
    bool facing_right = false;
    ZombieSprite sprite;
    Code<std::uint8_t, 0, 10> type;
    ClothesColour torso_colour;
    ClothesColour pants_colour;
    bool unique = false;
    bool rare = false;

    void layout(auto& io) {
        io(slot).unused(2)(health, speed, v_speed, spawn_spot, facing_right, sprite, type);
        io.digits(torso_colour, pants_colour)(unique, rare);
    }
};

struct ZombieStatus {
    ZombieSlot slot;
    bool death = false;
    HealthPercent health;
    ZombieSprite sprite;
    bool headless = false;
    bool frozen = false;

    void layout(auto& io) { io(slot, death).tag(0)(health, sprite, headless, frozen); }
};

struct ZombieMotion {
    ZombieSlot slot;
    bool death = false;
    WalkingSpeed speed;
    VerticalSpeed v_speed;
    Coarse x;
    Exact y;
    bool facing_right = false;

    void layout(auto& io) { io(slot, death).tag(1)(speed, v_speed, x, y, facing_right); }
};

struct ZombieSpawns {
    static constexpr Command command = Command::zombie_state;
    std::vector<ZombieSpawn> records;

    void layout(auto& io) { io.tag(0).tag(0).records(records, max_zombie_records); }
};

struct ZombieUpdates {
    static constexpr Command command = Command::zombie_state;
    std::vector<std::variant<ZombieStatus, ZombieMotion>> records;

    void layout(auto& io) { io.tag(0).tag(1).records(records, max_zombie_records); }
};

/// Zombie records in a format that this game does not read: a sign of life, and nothing more.
struct ZombieOtherFormat {
    static constexpr Command command = Command::zombie_state;

    void layout(auto& io) { io.tag(1); }
};

struct ZombieDeath {
    static constexpr Command command = Command::zombie_death;
    ZombieSlot slot;
    bool exploded = false;

    void layout(auto& io) { io(slot, exploded); }
};

struct RoundInfo {
    static constexpr Command command = Command::round_info;
    Byte round;
    Word total_zombies;

    void layout(auto& io) { io(round, total_zombies); }
};

// --- The level ---

struct DoorOpen {
    static constexpr Command command = Command::door_open;
    ThingId door;
    Slot slot;

    void layout(auto& io) { io(door, slot); }
};

struct PowerupDrop {
    static constexpr Command command = Command::powerup_drop;
    Code<std::uint8_t, 0, 5> kind;
    OnGrid x;
    OnGrid y;

    void layout(auto& io) { io(kind, x, y); }
};

struct JumperUse {
    static constexpr Command command = Command::jumper_use;
    ThingId pad;
    Slot slot;

    void layout(auto& io) { io(pad, slot); }
};

struct FridgeBought {
    static constexpr Command command = Command::fridge_update;
    Slot slot;

    void layout(auto& io) { io(slot).tag(0); }
};

/// From the host, where the fridge now stands; from a joiner, a request to move it.
struct FridgeMoved {
    static constexpr Command command = Command::fridge_update;
    Slot slot;
    Word x;
    Word y;

    void layout(auto& io) { io(slot).tag(1)(x, y); }
};

struct ElevatorDoor {
    static constexpr Command command = Command::elevator_door;
    ThingId elevator;
    bool ride = false;  ///< The doors close for a ride; otherwise they open.

    void layout(auto& io) { io(elevator, ride); }
};

// --- Placed devices ---

/// Which device is meant, and whether it is still there.
struct Device {
    Slot owner;
    Code<std::uint8_t, 1, 11> item_slot;
    bool exists = true;

    void layout(auto& io) { io(owner, item_slot, exists); }
};

struct TurretSync {
    static constexpr Command command = Command::item_sync;
    Device device;
    Code<std::uint8_t, 1, 4> level;
    bool moving = false;
    Word bullets;
    Exact x;
    Exact y;

    void layout(auto& io) { io(device).tag(1)(level, moving, bullets, x, y); }
};

enum class BarricadeKind : std::uint8_t { plain = 1, explosive = 2 };
enum class TrapKind : std::uint8_t { barricade = 1, spinner = 2 };

constexpr bool is_named(BarricadeKind kind) {
    switch (kind) {
        case BarricadeKind::plain:
        case BarricadeKind::explosive: return true;
    }
    return false;
}

constexpr bool is_named(TrapKind kind) {
    switch (kind) {
        case TrapKind::barricade:
        case TrapKind::spinner: return true;
    }
    return false;
}

struct BarricadeSync {
    static constexpr Command command = Command::item_sync;
    Device device;
    Code<std::uint8_t, 1, 2> type;       ///< A `BarricadeKind`.
    Code<std::uint8_t, 1, 2> trap_type;  ///< A `TrapKind`.
    bool moving = false;
    RoundedWord frame;
    Exact x;
    Exact y;

    void layout(auto& io) { io(device).tag(2)(type, trap_type, moving, frame, x, y); }
};
static_assert(carries_every<decltype(BarricadeSync::type), BarricadeKind>());
static_assert(carries_every<decltype(BarricadeSync::trap_type), TrapKind>());

struct LandmineSync {
    static constexpr Command command = Command::item_sync;
    Device device;
    bool moving = false;
    bool flamer = false;
    Byte flame_timer;
    Exact x;
    Exact y;

    void layout(auto& io) { io(device).tag(3)(moving, flamer, flame_timer, x, y); }
};

// --- Passing any message on ---

template <class T>
concept Sendable = std::same_as<decltype(T::command), const Command>;

class Writer;

/// A view of any one message, for parameters: `void announce(wire::MessageRef message)` takes them all
/// without being a template. Like a `string_view`, it must not outlive what it was made from.
class MessageRef {
public:
    template <Sendable M>
    MessageRef(const M& message) : command_(M::command), message_(&message), write_(&write_as<M>) {}

    Command command() const { return command_; }
    void write(Writer& writer) const { write_(writer, message_); }

private:
    template <class M>
    static void write_as(Writer& writer, const void* message);

    Command command_;
    const void* message_;
    void (*write_)(Writer&, const void*);
};

}  // namespace vyx::wire
