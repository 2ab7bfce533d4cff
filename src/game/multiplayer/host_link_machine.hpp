#pragma once

#include <optional>

#include "game/core/frame_time.hpp"

namespace vyx {

/// The rules of the host's link to the relay, and nothing else: given where the link stands, what has
/// befallen it and the time on the clock, it moves on and says what the session is to do. They alone decide
/// the link's fate: the calls that fail, the pings that go unanswered, the refusals and the end.
class HostLinkMachine {
public:
    enum class State {
        dialling,  ///< Calling the relay to open the game, or resting between calls.
        seated,    ///< The relay carries the game.
        away,      ///< The link broke or fell silent in play: calling back under the game's name, or resting.
        calling_back,  ///< Registered again: waiting for the answer to a ping, which follows any refusal.
        over,          ///< The game has ended.
    };

    enum class Event {
        time_passes,      ///< A frame has begun: what is due comes.
        call_failed,      ///< The call never connected.
        socket_assigned,  ///< The relay has taken the call.
        refused,          ///< The relay has turned the game's registration away, and closes the link.
        ping_answered,    ///< By the relay.
        heard,            ///< Anything else on the link.
        broken,           ///< The link has closed or broken.
        seat_heard,       ///< The silent link, kept aside, carries again.
        seat_lost,        ///< The silent link has closed.
    };

    /// What the session does about an event, in the order listed.
    enum class Order : unsigned {
        drop_seat = 1U << 0U,       ///< Closes the silent link that was kept aside.
        resume_seat = 1U << 1U,     ///< Closes the call, and takes the kept link for the link again.
        hang_up = 1U << 2U,         ///< Closes the link.
        keep_seat = 1U << 3U,       ///< Sets the link aside, open.
        call = 1U << 4U,            ///< Opens a new link to the relay.
        register_game = 1U << 5U,   ///< Opens the game on the link.
        register_again = 1U << 6U,  ///< The same under the game's name, and a ping after it.
        take_seat = 1U << 7U,       ///< Sends what was kept while away, and tells whether a slot is free.
        ping = 1U << 8U,            ///< Pings the relay.
        warn = 1U << 9U,            ///< Shows that the relay cannot be reached.
        retell = 1U << 10U,         ///< Tells the joiners the map anew.
    };

    /// Why the game ends, if it does.
    enum class Ending {
        none,
        refused,    ///< As the relay says.
        unreached,  ///< The relay never took a call.
        lost,       ///< The link was lost for longer than the relay keeps the game.
    };

    struct Orders {
        unsigned given = 0;
        Ending ending = Ending::none;

        bool has(Order order) const { return (given & static_cast<unsigned>(order)) != 0; }
        Orders& operator+=(Order order) {
            given |= static_cast<unsigned>(order);
            return *this;
        }
    };

    State state() const { return state_; }
    /// Whether the silent link is kept aside.
    bool keeps_seat() const { return seat_kept_; }

    Orders decide(Event event, ClockTime now);

private:
    Orders while_dialling(Event event, ClockTime now);
    Orders while_seated(Event event, ClockTime now);
    Orders while_away(Event event, ClockTime now);
    Orders while_calling_back(Event event, ClockTime now);

    Orders call(ClockTime now);
    Orders rest(ClockTime now);
    Orders leave_seat(ClockTime now, bool silent);
    Orders take_seat(ClockTime now);
    Orders resume_seat(ClockTime now);
    Orders lose_seat();
    Orders end(Ending why);
    /// Whether a deadline has come, which it then clears.
    static bool comes(std::optional<ClockTime>& deadline, ClockTime now);

    State state_ = State::dialling;
    int failed_calls_ = 0;       ///< While dialling.
    bool seat_kept_ = false;     ///< While away from a link that fell silent.
    bool seat_carried_ = false;  ///< The kept link has carried again while a call back awaited its answer.
    std::optional<ClockTime> call_due_ = ClockTime::zero();
    std::optional<ClockTime> answer_due_;  ///< Of the call, or of the ping that follows a registration.
    std::optional<ClockTime> ping_due_;
    std::optional<ClockTime> calls_end_;  ///< No call is made from then on.
    std::optional<ClockTime> give_up_;
    ClockTime heard_;  ///< While seated: when the relay was last heard.
};

}  // namespace vyx
