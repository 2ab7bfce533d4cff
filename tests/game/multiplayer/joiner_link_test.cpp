// The rules of a joiner's link on their own: every state meets every event, and the waits run on the clock.

#include "game/multiplayer/joiner_link.hpp"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace vyx {
namespace {

using State = JoinerLink::State;
using Event = JoinerLink::Event;
using Action = JoinerLink::Action;
using Outcome = std::pair<State, Action>;

constexpr ClockTime start{100};
constexpr ClockTime moment{100.1};  ///< Too soon for anything to be due.

constexpr State every_state[] = {State::dialling, State::knocking, State::seated,
                                 State::unheard,  State::away,     State::ended};
constexpr Event every_event[] = {Event::connected,      Event::connect_failed,   Event::broken,
                                 Event::let_in,         Event::name_taken,       Event::refused,
                                 Event::dropped,        Event::host_heard,       Event::host_advertises,
                                 Event::heartbeat_sent, Event::heartbeat_failed, Event::time_passes};

/// What changes anything, through the relay; every other pair leaves the state as it is and does nothing. An
/// away link has lost one that it had, so a refusal of its name only means that its call comes too soon.
const std::map<std::pair<State, Event>, Outcome> through_relay{
    {{State::dialling, Event::connected}, {State::knocking, Action::greet}},
    {{State::dialling, Event::connect_failed}, {State::ended, Action::give_up}},
    {{State::dialling, Event::broken}, {State::away, Action::dial}},
    {{State::dialling, Event::name_taken}, {State::ended, Action::be_refused}},
    {{State::dialling, Event::refused}, {State::ended, Action::be_refused}},
    {{State::dialling, Event::dropped}, {State::ended, Action::be_dropped}},

    {{State::knocking, Event::let_in}, {State::seated, Action::enter}},
    {{State::knocking, Event::broken}, {State::away, Action::dial}},
    {{State::knocking, Event::name_taken}, {State::ended, Action::be_refused}},
    {{State::knocking, Event::refused}, {State::ended, Action::be_refused}},
    {{State::knocking, Event::dropped}, {State::ended, Action::be_dropped}},

    {{State::seated, Event::broken}, {State::away, Action::dial}},
    {{State::seated, Event::name_taken}, {State::ended, Action::be_refused}},
    {{State::seated, Event::refused}, {State::ended, Action::be_refused}},
    {{State::seated, Event::dropped}, {State::ended, Action::be_dropped}},

    {{State::unheard, Event::host_heard}, {State::seated, Action::nothing}},
    {{State::unheard, Event::broken}, {State::away, Action::dial}},
    {{State::unheard, Event::name_taken}, {State::ended, Action::be_refused}},
    {{State::unheard, Event::refused}, {State::ended, Action::be_refused}},
    {{State::unheard, Event::dropped}, {State::ended, Action::be_dropped}},

    {{State::away, Event::connected}, {State::knocking, Action::greet}},
    {{State::away, Event::refused}, {State::ended, Action::be_refused}},
    {{State::away, Event::dropped}, {State::ended, Action::be_dropped}},
};

/// On a LAN the host lets every link in, and takes a closed one for a leave.
std::map<std::pair<State, Event>, Outcome> on_a_lan() {
    auto rules = through_relay;
    rules[{State::dialling, Event::connected}] = {State::seated, Action::greet};
    rules[{State::away, Event::connected}] = {State::seated, Action::greet};
    for (const State state : {State::dialling, State::knocking, State::seated, State::unheard})
        rules[{state, Event::broken}] = {State::ended, Action::lose_link};
    rules[{State::unheard, Event::host_advertises}] = {State::seated, Action::nothing};
    return rules;
}

TEST(JoinerLinkRules, EveryStateMeetsEveryEvent) {
    for (const bool online : {true, false}) {
        const auto rules = online ? through_relay : on_a_lan();
        for (const State state : every_state) {
            for (const Event event : every_event) {
                JoinerLink link(online, state, start);
                const auto rule = rules.find({state, event});
                const Outcome expected = rule != rules.end() ? rule->second : Outcome{state, Action::nothing};
                const Action done = link.on(event, moment);
                EXPECT_EQ(Outcome(link.state(), done), expected)
                    << (online ? "relay" : "LAN") << ", state " << static_cast<int>(state) << ", event "
                    << static_cast<int>(event);
            }
        }
    }
}

/// How the calls that the link makes fare, whatever their number.
enum class Calls {
    carry,         ///< Up at once, and let in.
    fail,          ///< Refused at once, as when the network has gone.
    find_it_held,  ///< Up and let in, but the relay still hears the old connection under the name.
};

/// What the link did, and when, in seconds from the start of the host's silence.
struct Done {
    double at;
    Action action;
};

/// A joiner seated in a game whose host says nothing more, with frames that come this often.
std::vector<Done> silence(Calls calls, double frame, int failing_beats = 0) {
    const auto seconds = [](ClockTime time) { return (time - start).count(); };
    std::vector<Done> done;
    JoinerLink link(true, State::dialling, start);
    const auto take = [&](Event event, ClockTime now) {
        const Action action = link.on(event, now);
        if (action != Action::nothing) done.push_back({seconds(now), action});
        return action;
    };
    take(Event::connected, start);
    take(Event::let_in, start);
    for (ClockTime now = start; now < start + ClockTime(40) && link.state() != State::ended;
         now += ClockTime(frame)) {
        const Action action = take(Event::time_passes, now);
        if (action == Action::beat)
            take(failing_beats-- > 0 ? Event::heartbeat_failed : Event::heartbeat_sent, now);
        if (action != Action::dial) continue;
        if (calls == Calls::fail) {
            take(Event::connect_failed, now);
            continue;
        }
        take(Event::connected, now);
        take(Event::let_in, now);
        if (calls == Calls::find_it_held) take(Event::name_taken, now);
    }
    return done;
}

/// The times of one kind of action.
std::vector<double> times_of(const std::vector<Done>& done, Action action) {
    std::vector<double> times;
    for (const Done& each : done) {
        if (each.action == action) times.push_back(each.at);
    }
    return times;
}

/// Each time lies within a frame after the one expected.
void expect_times(const std::vector<double>& times, const std::vector<double>& expected, double frame) {
    ASSERT_EQ(times.size(), expected.size()) << testing::PrintToString(times);
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_GE(times[i], expected[i] - 1e-9) << i;
        EXPECT_LT(times[i], expected[i] + frame + 1e-9) << i;
    }
}

/// At 30 frames a second, at 15 as a machine that cannot keep up with 30, and at 60: the same seconds. The
/// heartbeats stop at 10 s, and the link is built anew at 15 s, once, if the relay lets the new one in; calls
/// that fail, or find the old connection still heard, are made again every half second until the ladder ends
/// at 28 s, and the player is never sent to the game list.
TEST(JoinerLinkRules, ASilentHostIsWaitedForAsLongOnTheClockAtAnyFrameRate) {
    struct Case {
        Calls calls;
        Action end;
    };
    for (const double frame : {1.0 / 30, 1.0 / 15, 1.0 / 60}) {
        for (const Case& each : {Case{Calls::carry, Action::lose_host},
                                 {Calls::fail, Action::lose_link},
                                 {Calls::find_it_held, Action::lose_link}}) {
            SCOPED_TRACE(testing::Message()
                         << "calls " << static_cast<int>(each.calls) << ", frame " << frame);
            const std::vector<Done> done = silence(each.calls, frame);
            const auto beats = times_of(done, Action::beat);
            EXPECT_EQ(std::ranges::count_if(beats, [](double at) { return at < 10; }), 5);
            EXPECT_EQ(std::ranges::count_if(beats, [](double at) { return at >= 10 && at < 15; }), 0);
            const auto hang_ups = times_of(done, Action::hang_up);
            ASSERT_FALSE(hang_ups.empty());
            expect_times({hang_ups.front()}, {15}, frame);
            const auto dials = std::ssize(times_of(done, Action::dial));
            if (each.calls == Calls::carry) {
                EXPECT_EQ(hang_ups.size(), 1U);
                EXPECT_EQ(dials, 1);
            } else {
                EXPECT_GE(dials, 20);
                EXPECT_LE(dials, 25);
            }
            EXPECT_TRUE(times_of(done, Action::give_up).empty());
            EXPECT_EQ(done.back().action, each.end);
            expect_times({done.back().at}, {28}, frame);
        }
    }
}

TEST(JoinerLinkRules, HeartbeatsThatCannotBeSentGiveTheLinkUpAfterThirtyTries) {
    for (const double frame : {1.0 / 30, 1.0 / 15}) {
        const std::vector<Done> done = silence(Calls::carry, frame, 100);
        ASSERT_FALSE(done.empty());
        EXPECT_EQ(done.back().action, Action::lose_link);
        // Tried again a sixth of a second after each failure, or a frame later.
        EXPECT_GE(done.back().at, 30.0 / 6);
        EXPECT_LT(done.back().at, 30 * (1.0 / 6 + frame) + frame);
    }
}

/// The ladder starts anew with each sign of the host's life, and a call back that is heard counts as one.
TEST(JoinerLinkRules, EachSignOfTheHostsLifeStartsTheLadderAnew) {
    JoinerLink link(true, State::dialling, start);
    link.on(Event::connected, start);
    link.on(Event::let_in, start);
    ClockTime now = start;
    const auto tick_until = [&](double second) {
        std::vector<Action> done;
        for (; now <= start + ClockTime(second); now += ClockTime(0.05)) {
            if (const Action action = link.on(Event::time_passes, now); action != Action::nothing)
                done.push_back(action);
        }
        return done;
    };
    tick_until(9);
    EXPECT_TRUE(link.reconnecting());
    link.on(Event::host_heard, now);
    EXPECT_FALSE(link.reconnecting());
    EXPECT_EQ(std::ranges::count(tick_until(23.9), Action::hang_up), 0);
    EXPECT_TRUE(link.reconnecting());
    EXPECT_EQ(link.state(), State::unheard);
    EXPECT_EQ(tick_until(24.1).back(), Action::hang_up);
    EXPECT_EQ(link.state(), State::away);
}

}  // namespace
}  // namespace vyx
