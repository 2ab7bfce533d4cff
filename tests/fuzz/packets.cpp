// The readers of what comes over a socket.

#include <utility>

#include "fuzz/target.hpp"
#include "server/relay/switchboard.hpp"
#include "wire/stream.hpp"

namespace vyx::fuzz {
namespace {

const wire::Header sample_header{.from_host = false, .session = "Fun"};

std::vector<std::string> sample_packets() {
    std::vector<std::string> packets;
    for (const wire::Message& message : every_message()) {
        const wire::Bytes bytes = encoded(sample_header, message);
        packets.emplace_back(bytes.begin(), bytes.end());
    }
    return packets;
}

/// Whatever is read can be written, and read again.
void read_packet(std::string_view input) {
    wire::decode_discovery(bytes_of(input));
    wire::StreamSplitter splitter;
    splitter.feed(bytes_of(input));
    while (splitter.next()) continue;
    if (const auto packet = wire::decode(bytes_of(input)))
        require(wire::decode(encoded(packet->header, packet->message)).has_value());
}

const Target packet_target{"packet", read_packet, sample_packets};

class QuietLink final : public server::Link {
public:
    bool open = true;

private:
    void send(wire::ByteView /*packet*/) override { require(open); }
    void hang_up() override { open = false; }
};

/// Peers of two homes, so that calls from another address are tried too.
std::string home_of(std::size_t who) {
    return who % 2 == 0 ? "127.0.0.1" : "127.0.0.2";
}

/// Each turn is a packet from one of the peers. An empty one hangs up or breaks the link, and a newcomer
/// takes that peer's place, from one home or the other.
void run_relay(std::string_view input) {
    server::Switchboard switchboard({});
    std::array<QuietLink, 6> links;
    for (QuietLink& link : links) switchboard.connected(link, home_of(0));
    while (const auto turn = next_turn(input)) {
        QuietLink& link = links[turn->who % links.size()];
        if (turn->bytes.empty() || !link.open) {
            const bool breaks = turn->who / links.size() % 2 == 1;
            breaks ? switchboard.broken(link) : switchboard.disconnected(link);
            link.open = true;
            switchboard.connected(link, home_of(turn->who / links.size() / 2));
        } else {
            switchboard.received(link, bytes_of(turn->bytes));
        }
        switchboard.open_games();
    }
    for (QuietLink& link : links) switchboard.disconnected(link);
}

std::vector<std::string> relay_seeds() {
    const wire::Header from_host{.from_host = true, .session = sample_header.session};
    const std::string gathering =
        turn_of(0, wire::encode(from_host,
                                wire::RegisterGame{.session = "Fun", .name = "Hana", .version = "0.74"})) +
        turn_of(1, wire::encode(sample_header, wire::JoinGame{.session = "Fun", .name = "Ann"}));
    std::vector<std::string> seeds;
    for (const wire::Message& message : every_message()) {
        seeds.push_back(gathering + turn_of(0, encoded(from_host, message)) +
                        turn_of(1, encoded(sample_header, message)));
    }
    return seeds;
}

const Target relay_target{"relay", run_relay, relay_seeds};

}  // namespace

std::vector<wire::Message> every_message() {
    return []<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::vector{wire::Message(std::in_place_index<Index>)...};
    }
    (std::make_index_sequence<std::variant_size_v<wire::Message>>());
}

}  // namespace vyx::fuzz
