#pragma once

// The packet frame: game id, from-host flag, session name, command, payload, and the packet's length.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "wire/messages.hpp"

namespace vyx::wire {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::uint16_t game_port = 6516;
inline constexpr std::uint16_t discovery_port = 6510;
/// Stands in place of the session name in the packets that the relay makes itself.
inline constexpr std::string_view relay_tag = "RELAY_NODE";
/// A longer text is cut by the writer and refused by the reader, which bounds names and chat lines.
inline constexpr std::size_t max_text_bytes = 255;

using Message =
    std::variant<FreeSlotNotice, RegisterGame, JoinGame, RelayPing, SocketAssigned, PeerDropped, PingAnswer,
                 PeerOutdated, PeerRefused, HostProof, RelayPong, JoinRequest, Roster, ServerDestroyed,
                 ServerFull, WrongVersion, ClientTimeout, ChatLine, ReadyToggle, MapVoteCast, Heartbeat,
                 MapStart, EndCountdown, PlayerLeave, GameRunning, WorldRequest, WorldAnswer, PlayerState,
                 PlayerRevive, SoundEvent, BulletShot, GrenadeShot, LauncherShot, MeatShot, BlastShot,
                 BigGunFlash, FlameShot, ShellFired, ZombieSpawns, ZombieUpdates, ZombieOtherFormat,
                 ZombieDeath, RoundInfo, DoorOpen, PowerupDrop, JumperUse, FridgeBought, FridgeMoved,
                 ElevatorDoor, TurretSync, BarricadeSync, LandmineSync>;

struct Header {
    bool from_host = false;
    std::string session;
};

struct Packet {
    Header header;
    Command command{};
    bool length_matches = false;  ///< Whether the packet ends in its own length.
    Message message;
};

/// Which sound numbers a reader lets through. Without a test, all of them.
struct KnownAssets {
    bool (*sound)(int number) = nullptr;
};

Bytes encode(const Header& header, MessageRef message);

/// Empty for a packet that is short, unknown, or holds a value outside its field's range.
std::optional<Packet> decode(ByteView bytes, const KnownAssets& assets = {});

enum class Receiver { host, joiner_in_game, joiner_in_lobby };

/// Whether a receiver in the named session acts on this packet, going by its frame.
bool accepts(Receiver receiver, std::string_view session, const Packet& packet);

/// The player behind a joiner's connection, as far as that is known.
struct Identity {
    int slot = 0;           ///< 0 until he is in the roster.
    std::string_view name;  ///< Empty until he has given one.
};

/// False when a joiner's message acts under another player's slot or name.
bool acts_only_for(const Identity& sender, const Message& message);

/// The datagram by which a LAN host makes its game known.
Bytes encode_discovery(std::string_view session);
std::optional<std::string> decode_discovery(ByteView datagram);

}  // namespace vyx::wire
