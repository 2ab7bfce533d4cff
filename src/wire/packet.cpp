/*
 * Turns messages into framed packets and back, and decides which decoded packets a receiver acts
 * on. Encoding and decoding go through the fields in the same order, and both work out the
 * sender's origin from the header and command, so the payload is read under the origin it was
 * written with. A wrong length does not stop decoding: it is recorded in the packet, and the
 * acceptance test weighs it by receiver. Discovery datagrams bypass the frame.
 */
#include "wire/packet.hpp"

#include "wire/codec.hpp"
#include "wire/names.hpp"

namespace vyx::wire {
namespace {

constexpr int game_id = 1;
// The size of the 16-bit length that ends a packet; it has to change together with the type that
// encode and decode use for it.
constexpr std::size_t trailer_size = 2;

Origin origin_of(const Header& header, Command command) {
    // Both must hold: a relay_control packet under an ordinary session name falls through to the
    // from-host flag.
    if (command == Command::relay_control && header.session == relay_tag) return Origin::relay;
    return header.from_host ? Origin::host : Origin::joiner;
}

}  // namespace

Bytes encode(const Header& header, MessageRef message) {
    Writer writer(origin_of(header, message.command()));
    writer.raw<std::uint16_t>(game_id)(header.from_host, header.session);
    // The command comes from the message itself, so a caller cannot pair a payload with the wrong
    // number.
    writer.raw<std::int16_t>(static_cast<int>(message.command()));
    message.write(writer);
    // The length counts its own two bytes: after 20 bytes of frame and payload it holds 22, which
    // is what decode compares with the size of the whole packet.
    return writer.raw<std::uint16_t>(static_cast<int>(writer.size() + trailer_size)).take();
}

std::optional<Packet> decode(ByteView bytes, const KnownAssets& assets) {
    // Below two bytes, last() would reach outside the span and the subtraction further down would
    // wrap around.
    if (bytes.size() < trailer_size) return std::nullopt;
    Packet packet;
    packet.length_matches = Reader(bytes.last(trailer_size)).raw<std::uint16_t>() == bytes.size();

    // The trailer is cut off first, so that no payload field can be read out of the length.
    Reader frame(bytes.first(bytes.size() - trailer_size));
    frame.raw<std::uint16_t>();  // The game id, which is not checked.
    frame(packet.header.from_host, packet.header.session);
    packet.command = static_cast<Command>(frame.raw<std::int16_t>());
    // The header and command must be complete before they choose the origin and the message type.
    if (!frame.good()) return std::nullopt;

    // A second reader is needed because the origin is known only once the frame has been read; it
    // goes on where the first one stopped.
    Reader payload(frame.rest(), origin_of(packet.header, packet.command), assets);
    // The test gets a type tag instead of a message, so it can compare M::command without building
    // an M.
    payload.one_of(packet.message,
                   [&]<class M>(std::type_identity<M>) { return M::command == packet.command; });
    if (!payload.good()) return std::nullopt;
    return packet;
}

bool accepts(Receiver receiver, std::string_view session, const Packet& packet) {
    const Header& header = packet.header;
    // Packets under the relay's tag skip the name test, since they carry no session name to
    // compare. Others match as same_name does, so spaces and punctuation make no difference.
    if (header.session != relay_tag && !same_name(header.session, session)) return false;

    const bool control = packet.command == Command::relay_control;
    switch (receiver) {
        // A host turns away whatever has the from-host flag set, relay_control included; the
        // length counts for the other commands only.
        case Receiver::host: return !header.from_host && (control || packet.length_matches);
        case Receiver::joiner_in_game: return control || (header.from_host && packet.length_matches);
        // Unlike in the game, a wrong length is let through here.
        case Receiver::joiner_in_lobby: return control || header.from_host;
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return false;
}

Bytes encode_discovery(std::string_view session) {
    // The datagram is the session text alone, without game id, command or length, so decode cannot
    // read it.
    return Writer()(session).take();
}

std::optional<std::string> decode_discovery(ByteView datagram) {
    std::string session;
    if (!Reader(datagram)(session).good()) return std::nullopt;
    return session;
}

template <class M>
void MessageRef::write_as(Writer& writer, const void* message) {
    writer(*static_cast<const M*>(message));
}

// Compiled here once, so that senders include nothing but the structs.
template void MessageRef::write_as<FreeSlotNotice>(Writer&, const void*);
template void MessageRef::write_as<RegisterGame>(Writer&, const void*);
template void MessageRef::write_as<JoinGame>(Writer&, const void*);
template void MessageRef::write_as<RelayPing>(Writer&, const void*);
template void MessageRef::write_as<SocketAssigned>(Writer&, const void*);
template void MessageRef::write_as<PeerDropped>(Writer&, const void*);
template void MessageRef::write_as<PingAnswer>(Writer&, const void*);
template void MessageRef::write_as<PeerOutdated>(Writer&, const void*);
template void MessageRef::write_as<PeerRefused>(Writer&, const void*);
template void MessageRef::write_as<HostProof>(Writer&, const void*);
template void MessageRef::write_as<RelayPong>(Writer&, const void*);
template void MessageRef::write_as<JoinRequest>(Writer&, const void*);
template void MessageRef::write_as<Roster>(Writer&, const void*);
template void MessageRef::write_as<ServerDestroyed>(Writer&, const void*);
template void MessageRef::write_as<ServerFull>(Writer&, const void*);
template void MessageRef::write_as<WrongVersion>(Writer&, const void*);
template void MessageRef::write_as<ClientTimeout>(Writer&, const void*);
template void MessageRef::write_as<ChatLine>(Writer&, const void*);
template void MessageRef::write_as<ReadyToggle>(Writer&, const void*);
template void MessageRef::write_as<MapVoteCast>(Writer&, const void*);
template void MessageRef::write_as<Heartbeat>(Writer&, const void*);
template void MessageRef::write_as<MapStart>(Writer&, const void*);
template void MessageRef::write_as<EndCountdown>(Writer&, const void*);
template void MessageRef::write_as<PlayerLeave>(Writer&, const void*);
template void MessageRef::write_as<GameRunning>(Writer&, const void*);
template void MessageRef::write_as<WorldRequest>(Writer&, const void*);
template void MessageRef::write_as<WorldAnswer>(Writer&, const void*);
template void MessageRef::write_as<PlayerState>(Writer&, const void*);
template void MessageRef::write_as<PlayerRevive>(Writer&, const void*);
template void MessageRef::write_as<SoundEvent>(Writer&, const void*);
template void MessageRef::write_as<BulletShot>(Writer&, const void*);
template void MessageRef::write_as<GrenadeShot>(Writer&, const void*);
template void MessageRef::write_as<LauncherShot>(Writer&, const void*);
template void MessageRef::write_as<MeatShot>(Writer&, const void*);
template void MessageRef::write_as<BlastShot>(Writer&, const void*);
template void MessageRef::write_as<BigGunFlash>(Writer&, const void*);
template void MessageRef::write_as<FlameShot>(Writer&, const void*);
template void MessageRef::write_as<ShellFired>(Writer&, const void*);
template void MessageRef::write_as<ZombieSpawns>(Writer&, const void*);
template void MessageRef::write_as<ZombieUpdates>(Writer&, const void*);
template void MessageRef::write_as<ZombieOtherFormat>(Writer&, const void*);
template void MessageRef::write_as<ZombieDeath>(Writer&, const void*);
template void MessageRef::write_as<RoundInfo>(Writer&, const void*);
template void MessageRef::write_as<DoorOpen>(Writer&, const void*);
template void MessageRef::write_as<PowerupDrop>(Writer&, const void*);
template void MessageRef::write_as<JumperUse>(Writer&, const void*);
template void MessageRef::write_as<FridgeBought>(Writer&, const void*);
template void MessageRef::write_as<FridgeMoved>(Writer&, const void*);
template void MessageRef::write_as<ElevatorDoor>(Writer&, const void*);
template void MessageRef::write_as<TurretSync>(Writer&, const void*);
template void MessageRef::write_as<BarricadeSync>(Writer&, const void*);
// A new message type needs a line in this list, or senders of it fail to link, and a place in the
// Message variant, or a decoded packet cannot hold it. The order of these lines has no effect.
template void MessageRef::write_as<LandmineSync>(Writer&, const void*);

}  // namespace vyx::wire
