// The host's link to the relay: its states, and what each event does in each.

#include <string>
#include <utility>

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/multiplayer/host_session.hpp"
#include "wire/link_timing.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

/// For the relay to give a call a socket.
constexpr auto call_wait = 3s;
constexpr int most_failed_calls = 5;
/// After a call that went unanswered. A call that failed back in play rests for `host_call_rest`.
constexpr TunedFrames call_rest{5};
constexpr TunedFrames first_ping{5};

/// The game's name without the characters that would break a line or a quote in the public list.
std::string listed_name_of(std::string name) {
    std::erase_if(name, [](char c) { return c == '#' || c == '\'' || c == '"'; });
    return name;
}

}  // namespace

void obj_mp_server::send(wire::MessageRef message) {
    if (!online()) return guests.send_to_all(packet_of(message));
    switch (relay_link) {
        case RelayLink::seated: network().send(link.id(), packet_of(message)); return;
        case RelayLink::away:
        case RelayLink::calling_back: return keep_for_relay(packet_of(message));
        case RelayLink::dialling:
        case RelayLink::unreached: return;
    }
}

bool obj_mp_server::connecting() const {
    if (!online()) return false;
    switch (relay_link) {
        case RelayLink::dialling:
        case RelayLink::away:
        case RelayLink::calling_back: return true;
        case RelayLink::seated:
        case RelayLink::unreached: return false;
    }
    return false;
}

void obj_mp_server::hear_relay_link(const NetEvent& event) {
    if (event.kind == NetEvent::Kind::connect_failed) return decide(RelayEvent::call_failed);
    if (event.kind == NetEvent::Kind::disconnected) return decide(RelayEvent::broken);
    if (event.kind != NetEvent::Kind::data) return;
    if (const auto packet = read(event)) dispatch(*packet);
}

void obj_mp_server::on_socket_assigned() {
    decide(RelayEvent::socket_assigned);
}

void obj_mp_server::on_refused(const std::string& reason) {
    decide(RelayEvent::refused, reason);
}

void obj_mp_server::on_ping_answer() {
    decide(RelayEvent::ping_answered);
}

// Each state has a rule for every event. An event that cannot befall a state, such as a socket for a link
// that has had one, changes nothing.
void obj_mp_server::decide(RelayEvent event, std::string_view reason) {
    switch (relay_link) {
        case RelayLink::dialling: return while_dialling(event, reason);
        case RelayLink::seated: return while_seated(event, reason);
        case RelayLink::away: return while_away(event, reason);
        case RelayLink::calling_back: return while_calling_back(event, reason);
        case RelayLink::unreached: return while_unreached(event);
    }
}

void obj_mp_server::while_dialling(RelayEvent event, std::string_view reason) {
    using enum RelayEvent;
    switch (event) {
        case call_due: return call_relay();
        // The call is tried again once it has gone unanswered.
        case call_failed: scr_show_message("Error - can not connect to server!! "); return;
        case call_unanswered: return call_again_or_give_up();
        case socket_assigned: register_game(); return take_seat();
        case refused: return end_with(reason);
        case broken:
        case ping_answered:
        case out_of_time: return;
    }
}

/// The game plays on, and the relay keeps it and its joiners for us while we call again under its name.
void obj_mp_server::while_seated(RelayEvent event, std::string_view reason) {
    using enum RelayEvent;
    switch (event) {
        case broken: return call_back();
        case refused: return end_with(reason);
        case call_due:
        case call_failed:
        case call_unanswered:
        case socket_assigned:
        case ping_answered:
        case out_of_time: return;
    }
}

/// A link that broke in play is not worth a dialog: the next call may well go through.
void obj_mp_server::while_away(RelayEvent event, std::string_view reason) {
    using enum RelayEvent;
    switch (event) {
        case call_due: return call_relay();
        case call_failed: return call_back_later();
        case call_unanswered: link.close(); return next_call.set(frames_lasting(call_rest));
        case socket_assigned: return register_again();
        case refused: return end_with(reason);
        case out_of_time: return give_up_relay();
        case broken:
        case ping_answered: return;
    }
}

/// The game's old connection may still stand at the relay, which then keeps the game for it a few seconds
/// more: another call may go through.
void obj_mp_server::while_calling_back(RelayEvent event, std::string_view /*reason*/) {
    using enum RelayEvent;
    switch (event) {
        case refused:
        case broken: return call_back_later();
        case ping_answered: return take_seat();
        case out_of_time: return give_up_relay();
        case call_due:
        case call_failed:
        case call_unanswered:
        case socket_assigned: return;
    }
}

/// The game is over.
void obj_mp_server::while_unreached(RelayEvent event) {
    using enum RelayEvent;
    switch (event) {
        case call_due:
        case call_failed:
        case call_unanswered:
        case socket_assigned:
        case refused:
        case ping_answered:
        case broken:
        case out_of_time: return;
    }
}

void obj_mp_server::call_relay() {
    open_link();
    call_patience.set(frames_lasting(call_wait));
}

void obj_mp_server::call_again_or_give_up() {
    link.close();
    if (++failed_calls <= most_failed_calls) return next_call.set(frames_lasting(call_rest));
    relay_link = RelayLink::unreached;
    end_with("Connection error occured.#Please, try again.");
}

void obj_mp_server::register_game() {
    call_patience.cancel();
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
    relay_link = RelayLink::calling_back;
    network().send(link.id(), packet_of(relay_ping()));
}

void obj_mp_server::call_back() {
    if (ending()) return;
    link.close();
    relay_link = RelayLink::away;
    calling_back_for.set(frames_lasting(wire::timing::host_calls_back));
    call_relay();
}

void obj_mp_server::call_back_later() {
    relay_link = RelayLink::away;
    call_patience.cancel();
    link.close();
    next_call.set(frames_lasting(wire::timing::host_call_rest));
}

void obj_mp_server::give_up_relay() {
    call_patience.cancel();
    next_call.cancel();
    end_with("Error! Lost connection to server");
}

void obj_mp_server::take(const wire::HostProof& proof) {
    if (online() && is_own_name(proof.name)) relay_proof = proof.proof;
}

void obj_mp_server::keep_for_relay(wire::Bytes packet) {
    if (unsent_bytes + packet.size() > wire::timing::host_keeps_bytes) return;
    unsent_bytes += packet.size();
    unsent.push_back(std::move(packet));
}

/// What was said while the link was down goes out first.
void obj_mp_server::take_seat() {
    relay_link = RelayLink::seated;
    calling_back_for.cancel();
    for (const wire::Bytes& packet : std::exchange(unsent, {})) network().send(link.id(), packet);
    unsent_bytes = 0;
    ping_relay_in(frames_lasting(first_ping));
    advertising.set(1);
}

}  // namespace vyx
