// The readers of what comes over a socket.

#include <utility>

#include "fuzz/target.hpp"
#include "server/relay/switchboard.hpp"
#include "wire/stream.hpp"

namespace vyx::fuzz {
namespace {

const wire::Header sample_header{.from_host = false, .session = "Fun"};

wire::Bytes encoded(const wire::Header& header, const wire::Message& message) {
    return std::visit([&](const auto& form) { return wire::encode(header, form); }, message);
}

template <std::size_t... Index>
std::vector<wire::Message> every_message(std::index_sequence<Index...> /*indices*/) {
    return {wire::Message(std::in_place_index<Index>)...};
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

/// The input is a run of records: who sends, a length, and a packet of that length. An empty one hangs up,
/// and a newcomer takes that peer's place.
void run_relay(std::string_view input) {
    server::Switchboard switchboard({});
    std::array<QuietLink, 6> links;
    for (QuietLink& link : links) switchboard.connected(link, "127.0.0.1");
    while (input.size() >= 2) {
        QuietLink& link = links[static_cast<std::uint8_t>(input[0]) % links.size()];
        const std::string_view packet = input.substr(2, static_cast<std::uint8_t>(input[1]));
        input.remove_prefix(2 + packet.size());
        if (packet.empty() || !link.open) {
            switchboard.disconnected(link);
            link.open = true;
            switchboard.connected(link, "127.0.0.1");
        } else {
            switchboard.received(link, bytes_of(packet));
        }
        switchboard.open_games();
    }
    for (QuietLink& link : links) switchboard.disconnected(link);
}

std::vector<std::string> relay_seeds() {
    const auto record = [](char sender, const wire::Bytes& packet) {
        return std::string{sender, static_cast<char>(packet.size())} +
               std::string(packet.begin(), packet.end());
    };
    const wire::Header from_host{.from_host = true, .session = sample_header.session};
    const std::string gathering =
        record(0, wire::encode(from_host,
                               wire::RegisterGame{.session = "Fun", .name = "Hana", .version = "0.74"})) +
        record(1, wire::encode(sample_header, wire::JoinGame{.session = "Fun", .name = "Ann"}));
    std::vector<std::string> seeds;
    for (const wire::Message& message :
         every_message(std::make_index_sequence<std::variant_size_v<wire::Message>>())) {
        seeds.push_back(gathering + record(0, encoded(from_host, message)) +
                        record(1, encoded(sample_header, message)));
    }
    return seeds;
}

const Target relay_target{"relay", run_relay, relay_seeds};

}  // namespace

std::vector<std::string> sample_packets() {
    std::vector<std::string> packets;
    for (const wire::Message& message :
         every_message(std::make_index_sequence<std::variant_size_v<wire::Message>>())) {
        const wire::Bytes bytes = encoded(sample_header, message);
        packets.emplace_back(bytes.begin(), bytes.end());
    }
    return packets;
}

}  // namespace vyx::fuzz
