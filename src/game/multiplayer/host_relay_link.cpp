// The host's link to the relay: what its rules order, and what they are told of the link.

#include <string>
#include <utility>
#include <variant>

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/multiplayer/host_session.hpp"
#include "game/multiplayer/roster_records.hpp"
#include "wire/link_timing.hpp"

namespace vyx {
namespace {

using LinkEvent = HostLinkMachine::Event;
using State = HostLinkMachine::State;
using Order = HostLinkMachine::Order;
using Ending = HostLinkMachine::Ending;

/// The game's name without the characters that would break a line or a quote in the public list.
std::string listed_name_of(std::string name) {
    std::erase_if(name, [](char c) { return c == '#' || c == '\'' || c == '"'; });
    return name;
}

}  // namespace

void obj_mp_server::send(wire::MessageRef message) {
    if (!online()) return guests.send_to_all(packet_of(message));
    switch (relay_link.state()) {
        case State::seated: network().send(link.id(), packet_of(message)); return;
        case State::away:
        case State::calling_back: return keep_for_relay(packet_of(message));
        case State::dialling:
        case State::over: return;
    }
}

bool obj_mp_server::connecting() const {
    if (!online()) return false;
    switch (relay_link.state()) {
        case State::dialling:
        case State::away:
        case State::calling_back: return true;
        case State::seated:
        case State::over: return false;
    }
    return false;
}

void obj_mp_server::hear_relay_link(const NetEvent& event) {
    if (event.kind == NetEvent::Kind::connect_failed) return decide(LinkEvent::call_failed);
    if (event.kind == NetEvent::Kind::disconnected) return decide(LinkEvent::broken);
    if (event.kind != NetEvent::Kind::data) return;
    decide(LinkEvent::heard);
    if (const auto packet = read(event)) dispatch(*packet);
}

/// Once it carries again, it is the link once more, and what it brings is heard as such. A refusal on it is
/// the relay's word that a call of ours has taken the game over from it: it is lost, not back.
void obj_mp_server::hear_kept_seat(const NetEvent& event) {
    if (event.kind == NetEvent::Kind::disconnected) return decide(LinkEvent::seat_lost);
    if (event.kind != NetEvent::Kind::data) return;
    const auto packet = read(event);
    if (packet && std::holds_alternative<wire::PeerRefused>(packet->message))
        return decide(LinkEvent::seat_lost);
    decide(LinkEvent::seat_heard);
    if (link && event.socket == link.id() && packet) {
        decide(LinkEvent::heard);
        dispatch(*packet);
    }
}

void obj_mp_server::on_socket_assigned() {
    decide(LinkEvent::socket_assigned);
}

void obj_mp_server::on_refused(const std::string& reason) {
    decide(LinkEvent::refused, reason);
}

void obj_mp_server::on_ping_answer() {
    decide(LinkEvent::ping_answered);
}

void obj_mp_server::decide(LinkEvent event, std::string_view reason) {
    if (ending()) return;
    const HostLinkMachine::Orders orders = relay_link.decide(event, clock_now());
    if (orders.has(Order::drop_seat)) kept_seat.close();
    if (orders.has(Order::resume_seat)) link = std::move(kept_seat);
    if (orders.has(Order::hang_up)) link.close();
    if (orders.has(Order::keep_seat)) kept_seat = std::move(link);
    if (orders.has(Order::call)) open_link();
    if (orders.has(Order::register_game)) register_game();
    if (orders.has(Order::register_again)) register_again();
    if (orders.has(Order::take_seat)) take_seat();
    if (orders.has(Order::retell)) retell_world();
    if (orders.has(Order::ping)) send_relay_ping();
    if (orders.has(Order::warn)) scr_show_message("Error - can not connect to server!! ");
    switch (orders.ending) {
        case Ending::none: return;
        case Ending::refused: return end_with(reason);
        case Ending::unreached: return end_with("Connection error occured.#Please, try again.");
        case Ending::lost: return end_with("Error! Lost connection to server");
    }
}

void obj_mp_server::register_game() {
    const std::string listed_name = listed_name_of(target.name);
    network().send(link.id(), packet_of(wire::RegisterGame{.socket_id = mp_socket,
                                                           .session = listed_name,
                                                           .password = relay_password(),
                                                           .name = global().rank_name,
                                                           .version = std::string(mp_version),
                                                           .proof = relay_proof}));
    target.name = listed_name;
}

/// The relay answers in turn: a refusal of the call comes before the answer to this ping, and closes.
void obj_mp_server::register_again() {
    register_game();
    send_relay_ping();
}

void obj_mp_server::take(const wire::HostProof& proof) {
    if (online() && is_own_name(proof.name)) relay_proof = proof.proof;
}

void obj_mp_server::keep_for_relay(wire::Bytes packet) {
    if (unsent_bytes + packet.size() > wire::timing::host_keeps_bytes) return;
    unsent_bytes += packet.size();
    unsent.push_back(std::move(packet));
}

/// As to a late joiner, for each.
void obj_mp_server::retell_world() {
    if (!in_rooms(Rooms::game)) return;
    for (const int slot : joiner_slots) {
        if (roster()[slot].taken()) take(wire::WorldRequest{slot});
    }
}

/// What was said while the link was down goes out first.
void obj_mp_server::take_seat() {
    for (const wire::Bytes& packet : std::exchange(unsent, {})) network().send(link.id(), packet);
    unsent_bytes = 0;
    advertising.set(std::chrono::seconds{});
}

}  // namespace vyx
