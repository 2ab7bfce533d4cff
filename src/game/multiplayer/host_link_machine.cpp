#include "game/multiplayer/host_link_machine.hpp"

#include "wire/link_timing.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;
using enum HostLinkMachine::Order;

/// For the relay to give a call a socket, or to answer the ping after a registration.
constexpr ClockTime call_wait = 3s;
constexpr int most_failed_calls = 5;
/// After a call that went unanswered. A call that failed back in play rests for `host_call_rest`.
constexpr ClockTime call_rest = TunedFrames{5};
constexpr ClockTime first_ping = TunedFrames{5};

}  // namespace

bool HostLinkMachine::comes(std::optional<ClockTime>& deadline, ClockTime now) {
    if (!deadline || now < *deadline) return false;
    deadline.reset();
    return true;
}

// Each state has a rule for every event. An event that cannot befall a state, such as a socket for a link
// that has had one, changes nothing.
HostLinkMachine::Orders HostLinkMachine::decide(Event event, ClockTime now) {
    switch (state_) {
        case State::dialling: return while_dialling(event, now);
        case State::seated: return while_seated(event, now);
        case State::away: return while_away(event, now);
        case State::calling_back: return while_calling_back(event, now);
        case State::over: return {};
    }
    return {};
}

HostLinkMachine::Orders HostLinkMachine::while_dialling(Event event, ClockTime now) {
    using enum Event;
    switch (event) {
        case time_passes:
            if (comes(answer_due_, now)) {
                if (++failed_calls_ > most_failed_calls) return end(Ending::unreached) += hang_up;
                call_due_ = now + call_rest;
                return Orders{} += hang_up;
            }
            return comes(call_due_, now) ? call(now) : Orders{};
        // The call is tried again once it has gone unanswered.
        case call_failed: return Orders{} += warn;
        case socket_assigned: return take_seat(now) += register_game;
        case refused: return end(Ending::refused);
        case ping_answered:
        case heard:
        case broken:
        case seat_heard:
        case seat_lost: return {};
    }
    return {};
}

/// The game plays on while the link is away, and the relay keeps it and its joiners for us while we call
/// again under its name.
HostLinkMachine::Orders HostLinkMachine::while_seated(Event event, ClockTime now) {
    using enum Event;
    switch (event) {
        case time_passes:
            if (now - heard_ >= wire::timing::host_ping_patience) return leave_seat(now, true);
            if (!comes(ping_due_, now)) return {};
            ping_due_ = now + wire::timing::ping_period;
            return Orders{} += ping;
        case ping_answered:
        case heard: heard_ = now; return {};
        case broken: return leave_seat(now, false);
        case refused: return end(Ending::refused);
        case call_failed:
        case socket_assigned:
        case seat_heard:
        case seat_lost: return {};
    }
    return {};
}

/// A link that broke in play is not worth a dialog: the next call may well go through.
HostLinkMachine::Orders HostLinkMachine::while_away(Event event, ClockTime now) {
    using enum Event;
    switch (event) {
        case time_passes:
            if (comes(give_up_, now)) return end(Ending::lost);
            if (comes(answer_due_, now)) return rest(now) += hang_up;
            if (calls_end_ && now >= *calls_end_) return {};
            return comes(call_due_, now) ? call(now) : Orders{};
        case call_failed: return rest(now) += hang_up;
        case socket_assigned:
            // The relay answers in turn: a refusal of the registration comes before the answer to the ping.
            state_ = State::calling_back;
            answer_due_ = now + call_wait;
            return Orders{} += register_again;
        case refused: return end(Ending::refused);
        case seat_heard: return seat_kept_ ? resume_seat(now) : Orders{};
        case seat_lost: return seat_kept_ ? lose_seat() : Orders{};
        case ping_answered:
        case heard:
        case broken: return {};
    }
    return {};
}

/// The game's old connection may still stand at the relay, which then keeps the game for it a few seconds
/// more: another call may go through.
HostLinkMachine::Orders HostLinkMachine::while_calling_back(Event event, ClockTime now) {
    using enum Event;
    switch (event) {
        // The relay keeps the game a little longer than we call back, so a call that it took just before our
        // last moment may have been let in: hanging it up then would end the game there for the joiners too.
        // Its answer is heard out, and the game given up only if none comes.
        case time_passes:
            if (!comes(answer_due_, now)) return {};
            if (seat_carried_) return resume_seat(now);
            if (comes(give_up_, now)) return end(Ending::lost);
            return rest(now) += hang_up;
        case refused:
        case broken: return seat_carried_ ? resume_seat(now) : rest(now) += hang_up;
        case ping_answered: return take_seat(now);
        // The relay may be taking the game over from the silent link right now: the call's answer decides.
        case seat_heard: seat_carried_ = seat_kept_; return {};
        case seat_lost: return seat_kept_ ? lose_seat() : Orders{};
        case call_failed:
        case socket_assigned:
        case heard: return {};
    }
    return {};
}

HostLinkMachine::Orders HostLinkMachine::call(ClockTime now) {
    answer_due_ = now + call_wait;
    return Orders{} += Order::call;
}

HostLinkMachine::Orders HostLinkMachine::rest(ClockTime now) {
    state_ = State::away;
    answer_due_.reset();
    call_due_ = now + wire::timing::host_call_rest;
    return {};
}

/// A link that broke is called back from the break. One that fell silent may have broken where only the
/// relay saw it, whose patience runs from when it last heard us, or stalled: the link is kept while the
/// relay may still hold it, and calls go out beside it while the relay surely keeps the game.
HostLinkMachine::Orders HostLinkMachine::leave_seat(ClockTime now, bool silent) {
    state_ = State::away;
    seat_kept_ = silent;
    ping_due_.reset();
    const ClockTime since = silent ? heard_ : now;
    calls_end_ = since + wire::timing::host_calls_back;
    give_up_ = silent ? since + wire::timing::host_hears_silent_link : *calls_end_;
    return call(now) += silent ? keep_seat : hang_up;
}

HostLinkMachine::Orders HostLinkMachine::take_seat(ClockTime now) {
    seat_carried_ = false;
    Orders orders;
    orders += Order::take_seat;
    // What was said down the silent link since it was last heard may never have come through.
    if (seat_kept_) orders += drop_seat, orders += retell;
    state_ = State::seated;
    seat_kept_ = false;
    heard_ = now;
    ping_due_ = now + first_ping;
    answer_due_.reset();
    call_due_.reset();
    calls_end_.reset();
    give_up_.reset();
    return orders;
}

/// The silent link carries again: it was stalled, and the relay has held it all along.
HostLinkMachine::Orders HostLinkMachine::resume_seat(ClockTime now) {
    seat_kept_ = false;
    return take_seat(now) += Order::resume_seat;
}

/// From now on only a call can bring the game back.
HostLinkMachine::Orders HostLinkMachine::lose_seat() {
    seat_kept_ = false;
    seat_carried_ = false;
    give_up_ = calls_end_;
    return Orders{} += drop_seat;
}

HostLinkMachine::Orders HostLinkMachine::end(Ending why) {
    state_ = State::over;
    Orders orders{.ending = why};
    if (seat_kept_) orders += drop_seat;
    seat_kept_ = false;
    seat_carried_ = false;
    return orders;
}

}  // namespace vyx
