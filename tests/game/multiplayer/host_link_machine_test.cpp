#include "game/multiplayer/host_link_machine.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wire/link_timing.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;
using State = HostLinkMachine::State;
using Event = HostLinkMachine::Event;
using Order = HostLinkMachine::Order;
using Ending = HostLinkMachine::Ending;
namespace timing = wire::timing;

/// Where a row starts: each is reached from a fresh link by the events that a game meets, and the time of the
/// row's event counts from the last of them.
enum class From {
    dialling,
    seated,
    away,         ///< The link broke.
    away_silent,  ///< The link fell silent, and is kept aside.
    calling_back,
    calling_back_silent,
    over,
};

constexpr ClockTime start = 100s;

struct Reached {
    HostLinkMachine link;
    ClockTime at = start;
};

Reached reach(From from) {
    Reached r;
    const auto next = [&](Event event, ClockTime after = {}) {
        r.at += after;
        r.link.decide(event, r.at);
    };
    next(Event::time_passes);  // The first call.
    switch (from) {
        case From::dialling: return r;
        case From::over: next(Event::refused); return r;
        case From::seated: next(Event::socket_assigned); return r;
        case From::away:
        case From::calling_back:
            next(Event::socket_assigned);
            next(Event::broken, 1s);
            break;
        case From::away_silent:
        case From::calling_back_silent:
            next(Event::socket_assigned);
            next(Event::time_passes, timing::host_ping_patience);
            break;
    }
    if (from == From::calling_back || from == From::calling_back_silent) next(Event::socket_assigned);
    return r;
}

struct Row {
    From from;
    Event event;
    ClockTime after;  ///< Since the state was reached.
    State then;
    std::vector<Order> orders;
    Ending ending = Ending::none;
};

std::string orders_of(const HostLinkMachine::Orders& orders) {
    std::string text;
    for (unsigned bit = 1; bit <= static_cast<unsigned>(Order::retell); bit <<= 1U) {
        if (orders.has(static_cast<Order>(bit))) text += std::to_string(bit) + " ";
    }
    return text + "ending " + std::to_string(static_cast<int>(orders.ending));
}

std::string orders_of(const Row& row) {
    HostLinkMachine::Orders expected{.ending = row.ending};
    for (const Order order : row.orders) expected += order;
    return orders_of(expected);
}

using enum Order;

// Every state meets every event. Times are on the clock: the rules know no frames.
const Row rows[] = {
    // Opening the game.
    {From::dialling, Event::time_passes, 2.9s, State::dialling, {}},
    {From::dialling, Event::time_passes, 3s, State::dialling, {hang_up}},  // Unanswered: it calls again.
    {From::dialling, Event::call_failed, 0s, State::dialling, {warn}},
    {From::dialling, Event::socket_assigned, 0s, State::seated, {register_game, take_seat}},
    {From::dialling, Event::refused, 0s, State::over, {}, Ending::refused},
    {From::dialling, Event::ping_answered, 0s, State::dialling, {}},
    {From::dialling, Event::heard, 0s, State::dialling, {}},
    {From::dialling, Event::broken, 0s, State::dialling, {}},
    {From::dialling, Event::seat_heard, 0s, State::dialling, {}},
    {From::dialling, Event::seat_lost, 0s, State::dialling, {}},
    // Seated: it pings soon, and then every ping period; the silence of a ping's patience is a lost link.
    {From::seated, Event::time_passes, 0.1s, State::seated, {}},
    {From::seated, Event::time_passes, 0.2s, State::seated, {ping}},
    {From::seated, Event::time_passes, timing::host_ping_patience - 0.1s, State::seated, {ping}},
    {From::seated, Event::time_passes, timing::host_ping_patience, State::away, {keep_seat, call}},
    {From::seated, Event::broken, 0s, State::away, {hang_up, call}},
    {From::seated, Event::refused, 0s, State::over, {}, Ending::refused},
    {From::seated, Event::call_failed, 0s, State::seated, {}},
    {From::seated, Event::socket_assigned, 0s, State::seated, {}},
    {From::seated, Event::ping_answered, 0s, State::seated, {}},
    {From::seated, Event::heard, 0s, State::seated, {}},
    {From::seated, Event::seat_heard, 0s, State::seated, {}},
    {From::seated, Event::seat_lost, 0s, State::seated, {}},
    // Away after a break: calls while the relay keeps the game, from the break.
    {From::away, Event::time_passes, 2.9s, State::away, {}},
    {From::away, Event::time_passes, 3s, State::away, {hang_up}},
    {From::away, Event::time_passes, timing::host_calls_back, State::over, {}, Ending::lost},
    {From::away, Event::call_failed, 0s, State::away, {hang_up}},
    {From::away, Event::socket_assigned, 0s, State::calling_back, {register_again}},
    {From::away, Event::refused, 0s, State::over, {}, Ending::refused},
    {From::away, Event::ping_answered, 0s, State::away, {}},
    {From::away, Event::heard, 0s, State::away, {}},
    {From::away, Event::broken, 0s, State::away, {}},
    {From::away, Event::seat_heard, 0s, State::away, {}},
    {From::away, Event::seat_lost, 0s, State::away, {}},
    // Away from a silent link: calls until the relay may have ended the game, counted from when the link was
    // last heard, and listens to the old link for longer.
    {From::away_silent, Event::time_passes, 3s, State::away, {hang_up}},
    {From::away_silent,
     Event::time_passes,
     timing::host_hears_silent_link - timing::host_ping_patience,
     State::over,
     {drop_seat},
     Ending::lost},
    {From::away_silent, Event::call_failed, 0s, State::away, {hang_up}},
    {From::away_silent, Event::socket_assigned, 0s, State::calling_back, {register_again}},
    {From::away_silent, Event::refused, 0s, State::over, {drop_seat}, Ending::refused},
    {From::away_silent, Event::ping_answered, 0s, State::away, {}},
    {From::away_silent, Event::heard, 0s, State::away, {}},
    {From::away_silent, Event::broken, 0s, State::away, {}},
    {From::away_silent, Event::seat_heard, 0s, State::seated, {resume_seat, take_seat}},
    {From::away_silent, Event::seat_lost, 0s, State::away, {drop_seat}},
    // Registered again: the answer to the ping seats it; a refusal comes before it, and closes.
    {From::calling_back, Event::time_passes, 2.9s, State::calling_back, {}},
    {From::calling_back, Event::time_passes, 3s, State::away, {hang_up}},
    {From::calling_back, Event::call_failed, 0s, State::calling_back, {}},
    {From::calling_back, Event::socket_assigned, 0s, State::calling_back, {}},
    {From::calling_back, Event::refused, 0s, State::away, {hang_up}},
    {From::calling_back, Event::ping_answered, 0s, State::seated, {take_seat}},
    {From::calling_back, Event::heard, 0s, State::calling_back, {}},
    {From::calling_back, Event::broken, 0s, State::away, {hang_up}},
    {From::calling_back, Event::seat_heard, 0s, State::calling_back, {}},
    {From::calling_back, Event::seat_lost, 0s, State::calling_back, {}},
    {From::calling_back_silent, Event::ping_answered, 0s, State::seated, {drop_seat, take_seat, retell}},
    // The relay may be taking the game over from the kept link as it carries: the call's answer decides.
    {From::calling_back_silent, Event::seat_heard, 0s, State::calling_back, {}},
    {From::calling_back_silent,
     Event::time_passes,
     timing::host_hears_silent_link,
     State::over,
     {drop_seat},
     Ending::lost},
    // The end is the end.
    {From::over, Event::time_passes, 60s, State::over, {}},
    {From::over, Event::call_failed, 0s, State::over, {}},
    {From::over, Event::socket_assigned, 0s, State::over, {}},
    {From::over, Event::refused, 0s, State::over, {}},
    {From::over, Event::ping_answered, 0s, State::over, {}},
    {From::over, Event::heard, 0s, State::over, {}},
    {From::over, Event::broken, 0s, State::over, {}},
    {From::over, Event::seat_heard, 0s, State::over, {}},
    {From::over, Event::seat_lost, 0s, State::over, {}},
};

TEST(HostLinkMachine, EveryStateMeetsEveryEvent) {
    for (const Row& row : rows) {
        Reached r = reach(row.from);
        // What comes due on the way to the row's time is not the row's business.
        if (row.event == Event::time_passes && row.after > 0.25s)
            r.link.decide(Event::time_passes, r.at + 0.2s);
        const auto orders = r.link.decide(row.event, r.at + row.after);
        const std::string where = "from " + std::to_string(static_cast<int>(row.from)) + ", event " +
                                  std::to_string(static_cast<int>(row.event)) + " after " +
                                  std::to_string(row.after.count()) + " s";
        EXPECT_EQ(orders_of(orders), orders_of(row)) << where;
        EXPECT_EQ(r.link.state(), row.then) << where;
    }
}

/// Calls that go unanswered are tried five times more, a little apart, and then the game ends.
TEST(HostLinkMachine, ARelayThatNeverAnswersEndsTheGameAfterSixCalls) {
    HostLinkMachine link;
    int calls = 0;
    for (ClockTime now = start; now < start + 60s; now += 0.05s) {
        const auto orders = link.decide(Event::time_passes, now);
        calls += orders.has(call) ? 1 : 0;
        if (orders.ending == Ending::none) continue;
        EXPECT_EQ(orders.ending, Ending::unreached);
        EXPECT_NEAR((now - start).count(), 6 * 3 + 5 * 5 / 30.0, 0.6);  // Frames of 50 ms each.
        break;
    }
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(link.state(), State::over);
}

/// A seated link is silent only if nothing at all is heard: pings answered late, or other news, keep it.
TEST(HostLinkMachine, AnythingHeardKeepsTheSeat) {
    for (const Event news : {Event::heard, Event::ping_answered}) {
        Reached r = reach(From::seated);
        int tick = 0;
        for (ClockTime now = r.at; now < r.at + 60s; now += 0.5s) {
            // Just within the patience each time.
            if (++tick % 15 == 0) r.link.decide(news, now);
            r.link.decide(Event::time_passes, now);
        }
        EXPECT_EQ(r.link.state(), State::seated);
    }
}

/// After a break the calls go on until the relay ends the game. After silence they stop earlier, since the
/// relay may have seen a break when the link was last heard, but the old link is listened to for longer,
/// since the relay holds a silent link for longer: a stall of nearly that long is ridden out on it.
TEST(HostLinkMachine, CallsGoOutWhileTheRelayMayStillKeepTheGame) {
    struct Case {
        bool silent;
        ClockTime last_call_before;
        ClockTime over_at;
    };
    for (const Case& c : {Case{false, timing::host_calls_back, timing::host_calls_back},
                          Case{true, timing::host_calls_back, timing::host_hears_silent_link}}) {
        Reached r = reach(From::seated);
        const ClockTime since = r.at;
        r.link.decide(c.silent ? Event::time_passes : Event::broken, c.silent ? since + 8s : since);
        ClockTime last_call{};
        ClockTime now = since + (c.silent ? 8s : 0s);
        for (; r.link.state() != State::over && now < since + 60s; now += 0.1s) {
            const auto orders = r.link.decide(Event::time_passes, now);
            if (!orders.has(call)) continue;
            last_call = now - since;
            r.link.decide(Event::call_failed, now);
        }
        EXPECT_LT(last_call, c.last_call_before) << c.silent;
        EXPECT_GT(last_call, c.last_call_before - 4s) << c.silent;
        EXPECT_NEAR((now - since).count(), c.over_at.count(), 0.2) << c.silent;
    }
}

/// A kept link that carries while a call back waits for its answer is taken again only if the call fails: if
/// the relay takes the game over for the call, the kept link hears a refusal, and was lost all along.
TEST(HostLinkMachine, AKeptLinkThatCarriesDuringACallBackIsTakenAgainOnlyIfTheCallFails) {
    struct Case {
        Event outcome;
        ClockTime after;
        std::vector<Order> orders;
    };
    for (const Case& c : {Case{Event::ping_answered, 0.5s, {drop_seat, take_seat, retell}},
                          Case{Event::refused, 0.5s, {resume_seat, take_seat}},
                          Case{Event::broken, 0.5s, {resume_seat, take_seat}},
                          Case{Event::time_passes, 3s, {resume_seat, take_seat}}}) {
        Reached r = reach(From::calling_back_silent);
        EXPECT_EQ(orders_of(r.link.decide(Event::seat_heard, r.at + 0.1s)), orders_of(Row{}));
        const auto orders = r.link.decide(c.outcome, r.at + c.after);
        EXPECT_EQ(orders_of(orders), orders_of(Row{.orders = c.orders})) << static_cast<int>(c.outcome);
        EXPECT_EQ(r.link.state(), State::seated);
    }
}

/// The relay keeps the game a little longer than the host calls back, so a call that the relay has taken just
/// before the host's last moment may well have been let in: its answer is heard out, and only a call that
/// goes unanswered ends the game then. Whether the game is lost for good, a kept link lost on the way or the
/// link broken, ending it while the relay seats the call would end it for the joiners too.
TEST(HostLinkMachine, ACallTakenJustBeforeTheLastMomentIsHeardOut) {
    struct Case {
        bool silent;
        Event answer;
        State then;
        Ending ending;
    };
    for (const Case& c : {Case{false, Event::ping_answered, State::seated, Ending::none},
                          Case{false, Event::time_passes, State::over, Ending::lost},
                          Case{true, Event::ping_answered, State::seated, Ending::none},
                          Case{true, Event::time_passes, State::over, Ending::lost}}) {
        const std::string what = std::string(c.silent ? "silent" : "broken") + ", answer " +
                                 std::to_string(static_cast<int>(c.answer));
        Reached r = reach(From::seated);
        const ClockTime since = r.at;
        r.link.decide(c.silent ? Event::time_passes : Event::broken, c.silent ? since + 8s : since);
        ClockTime now = since + (c.silent ? 8s : 0s);
        // Every call fails until the last, which connects a moment before the calls end.
        for (;; now += 0.1s) {
            ASSERT_LT(now, since + timing::host_calls_back) << what;
            if (!r.link.decide(Event::time_passes, now).has(call)) continue;
            if (now > since + timing::host_calls_back - timing::host_call_rest - 0.2s) break;
            r.link.decide(Event::call_failed, now);
        }
        r.link.decide(Event::socket_assigned, now + 0.2s);
        ASSERT_EQ(r.link.state(), State::calling_back) << what;
        // The relay takes the game over for the call, and the kept link hears its refusal.
        if (c.silent) r.link.decide(Event::seat_lost, now + 0.3s);
        const ClockTime late = since + timing::host_calls_back + 0.1s;
        EXPECT_EQ(r.link.decide(Event::time_passes, late).ending, Ending::none) << what;
        const ClockTime answered = c.answer == Event::time_passes ? now + 3.5s : late + 0.1s;
        const auto orders = r.link.decide(c.answer, answered);
        if (c.answer == Event::time_passes) r.link.decide(Event::time_passes, answered + 0.1s);
        EXPECT_EQ(r.link.state(), c.then) << what;
        if (c.then == State::seated) EXPECT_TRUE(orders.has(take_seat)) << what;
    }
}

}  // namespace
}  // namespace vyx
