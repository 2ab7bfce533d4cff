#include "game/multiplayer/joiner_link.hpp"

#include "wire/link_timing.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

constexpr ClockTime heartbeat_period = wire::timing::joiner_heartbeat_period;
/// A heartbeat that could not be sent is tried again this soon, ...
constexpr ClockTime heartbeat_retry{1.0 / 6};
/// ...and after this many in a row the link is given up.
constexpr int most_failed_heartbeats = 30;
/// Between calls back.
constexpr ClockTime call_back_rest = 500ms;

// The silence ladder: play stops at the third time-out, the heartbeats at the fourth, and from the next on
// the link is built anew at each, until the host is given up.
constexpr int play_stops_at = 3;
constexpr int heartbeats_stop_at = wire::timing::joiner_relinks_from - 1;
constexpr int gives_up_at = wire::timing::joiner_gives_up_at;
static_assert(play_stops_at < heartbeats_stop_at && heartbeats_stop_at < gives_up_at);

}  // namespace

JoinerLink::JoinerLink(bool online, State state, ClockTime now)
    : online_(online), state_(state), heard_(now), returning_(state == State::away) {}

bool JoinerLink::reconnecting() const {
    return state_ == State::away || timeouts_ >= play_stops_at;
}

// What the relay says of the link comes first: it holds in every state.
JoinerLink::Action JoinerLink::on(Event event, ClockTime now) {
    using enum Event;
    if (state_ == State::ended) return Action::nothing;
    if (event == dropped) return end(Action::be_dropped);
    if (event == refused) return end(Action::be_refused);
    // A call back finds the old connection still heard at the relay, as when only this side saw the link
    // break: it is tried again, until the relay gives the old one up or the ladder ends. A first call, or a
    // second game of the same player, is told.
    if (event == name_taken) {
        if (!returning_) return end(Action::be_refused);
        return state_ == State::away ? Action::nothing : call_back_later(now);
    }
    switch (state_) {
        case State::dialling: return while_dialling(event, now);
        case State::knocking: return while_knocking(event, now);
        case State::seated: return while_seated(event, now);
        case State::unheard: return while_unheard(event, now);
        case State::away: return while_away(event, now);
        case State::ended: return Action::nothing;
    }
    return Action::nothing;
}

JoinerLink::Action JoinerLink::while_dialling(Event event, ClockTime now) {
    using enum Event;
    switch (event) {
        case connected: heard_ = now; return link_up(now);
        case connect_failed: return end(Action::give_up);
        case broken: return lose();
        case let_in:
        case name_taken:
        case refused:
        case dropped:
        case host_heard:
        case host_advertises:
        case heartbeat_sent:
        case heartbeat_failed:
        case time_passes: return Action::nothing;
    }
    return Action::nothing;
}

/// The relay passes on nothing for a link that it has not let in.
JoinerLink::Action JoinerLink::while_knocking(Event event, ClockTime now) {
    using enum Event;
    switch (event) {
        case let_in: state_ = State::seated; return Action::enter;
        case time_passes: return relink_or_give_up(now);
        case connected:
        case connect_failed:
        case broken:
        case name_taken:
        case refused:
        case dropped:
        case host_heard:
        case host_advertises:
        case heartbeat_sent:
        case heartbeat_failed: return while_linked(event);
    }
    return Action::nothing;
}

JoinerLink::Action JoinerLink::while_seated(Event event, ClockTime now) {
    using enum Event;
    switch (event) {
        case host_heard: hear_host(now); return Action::nothing;
        case heartbeat_sent:
            failed_beats_ = 0;
            beat_due_ = now + heartbeat_period;
            return Action::nothing;
        case heartbeat_failed:
            beat_due_ = now + heartbeat_retry;
            return ++failed_beats_ >= most_failed_heartbeats ? end(Action::lose_link) : Action::nothing;
        case time_passes:
            if (const auto timeout = timeout_due(now)) {
                if (*timeout >= gives_up_at) return end(Action::lose_host);
                if (*timeout >= heartbeats_stop_at) state_ = State::unheard;
                return Action::nothing;
            }
            return beat_if_due(now);
        case connected:
        case connect_failed:
        case broken:
        case let_in:
        case name_taken:
        case refused:
        case dropped:
        case host_advertises: return while_linked(event);
    }
    return Action::nothing;
}

/// What the host says down a link that carries nothing is lost with it.
JoinerLink::Action JoinerLink::while_unheard(Event event, ClockTime now) {
    using enum Event;
    switch (event) {
        case host_heard:
            state_ = State::seated;
            hear_host(now);
            return Action::nothing;
        case host_advertises:
            if (!online_) state_ = State::seated;
            return Action::nothing;
        case time_passes: return relink_or_give_up(now);
        case connected:
        case connect_failed:
        case broken:
        case let_in:
        case name_taken:
        case refused:
        case dropped:
        case heartbeat_sent:
        case heartbeat_failed: return while_linked(event);
    }
    return Action::nothing;
}

JoinerLink::Action JoinerLink::while_linked(Event event) {
    return event == Event::broken ? lose() : Action::nothing;
}

/// Every call fails while the network is gone, as it does while the relay's end of the link is.
JoinerLink::Action JoinerLink::while_away(Event event, ClockTime now) {
    using enum Event;
    switch (event) {
        case connected: return link_up(now);
        case connect_failed:
        case broken: call_due_ = now + call_back_rest; return Action::nothing;
        case time_passes:
            if (const auto timeout = timeout_due(now); timeout && *timeout >= gives_up_at)
                return end(Action::lose_link);
            if (!call_due_ || now < *call_due_) return Action::nothing;
            call_due_.reset();
            return Action::dial;
        case let_in:
        case name_taken:
        case refused:
        case dropped:
        case host_heard:
        case host_advertises:
        case heartbeat_sent:
        case heartbeat_failed: return Action::nothing;
    }
    return Action::nothing;
}

/// A LAN host lets every link in, and tells the map anew to one that takes over from another. The host hears
/// the first heartbeat as soon as the link is let in, so that its patience with a player who comes back
/// starts anew at once.
JoinerLink::Action JoinerLink::link_up(ClockTime now) {
    state_ = online_ ? State::knocking : State::seated;
    call_due_.reset();
    beat_due_ = now;
    return Action::greet;
}

/// A LAN host takes a closed link as a leave, so whether its game has ended or the link has broken, there is
/// no slot to call back to. The relay's link breaks as a router restarts or a network changes: it is called
/// again at once, and again, for as long as the ladder bears a silent host. The slot is kept meanwhile, since
/// the host hears nothing either.
JoinerLink::Action JoinerLink::lose() {
    if (!online_) return end(Action::lose_link);
    state_ = State::away;
    returning_ = true;
    call_due_.reset();
    beat_due_.reset();
    return Action::dial;
}

/// Also for a link that has not heard the host for long: it is given up and built anew.
/// A link that the host is not heard on is built anew at each time-out of his silence, and at the last he is
/// given up.
JoinerLink::Action JoinerLink::relink_or_give_up(ClockTime now) {
    const auto timeout = timeout_due(now);
    if (!timeout) return Action::nothing;
    return *timeout >= gives_up_at ? end(Action::lose_host) : call_back_later(now);
}

JoinerLink::Action JoinerLink::call_back_later(ClockTime now) {
    state_ = State::away;
    returning_ = true;
    call_due_ = now + call_back_rest;
    beat_due_.reset();
    return Action::hang_up;
}

JoinerLink::Action JoinerLink::end(Action how) {
    state_ = State::ended;
    return how;
}

void JoinerLink::hear_host(ClockTime now) {
    heard_ = now;
    timeouts_ = 0;
    returning_ = false;
}

std::optional<int> JoinerLink::timeout_due(ClockTime now) {
    if (now - heard_ < wire::timing::joiner_silence_until(timeouts_ + 1)) return std::nullopt;
    return ++timeouts_;
}

JoinerLink::Action JoinerLink::beat_if_due(ClockTime now) {
    if (!beat_due_ || now < *beat_due_) return Action::nothing;
    beat_due_ = now + heartbeat_period;
    return Action::beat;
}

}  // namespace vyx
