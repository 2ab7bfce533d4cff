#pragma once

#include <optional>

#include "game/core/frame_time.hpp"

namespace vyx {

/// A joiner's link to the host, through the relay or on a LAN, as rules alone: told where the link stands,
/// what befalls it and the time on the game's clock, it moves on and says what the session is to do. Every
/// rule that decides the link's fate is here, and every wait of it runs on the clock, so that it lasts as
/// long on a machine that falls behind its frame rate.
class JoinerLink {
public:
    enum class State {
        dialling,  ///< The first call. The host's silence is not counted yet.
        knocking,  ///< Through the relay: the link is up, and the relay has not let it in yet.
        seated,    ///< Let in: heartbeats, join requests and pings go.
        unheard,   ///< The host has been silent so long that heartbeats stop; each time-out calls anew.
        away,  ///< There is no link that carries: calling back, for as long as the host's silence is borne.
        ended,
    };
    /// What befalls the link.
    enum class Event {
        connected,
        connect_failed,
        broken,      ///< The link has closed or broken.
        let_in,      ///< The relay has given the link a socket.
        name_taken,  ///< The relay turned the call away, as another connection is still heard under its name.
        refused,     ///< The relay turned the call away for any other reason.
        dropped,     ///< The relay has dropped the link.
        host_heard,  ///< A sign of the host's life.
        host_advertises,  ///< Its notice of a free slot, which tells a LAN joiner that the host is there.
        heartbeat_sent,
        heartbeat_failed,  ///< It could not be sent.
        time_passes,       ///< Once a frame.
    };
    /// What the session does about it.
    enum class Action {
        nothing,
        dial,        ///< Drops the link, if any, and calls the host's address.
        hang_up,     ///< Drops the link; a call follows.
        greet,       ///< The link is up: a LAN host is asked at once to let us in.
        enter,       ///< Asks the relay to let us into the game, and the host to let us in.
        beat,        ///< Sends a heartbeat, and says whether it went.
        give_up,     ///< The first call failed: "Error - can not connect to server!!", and the game list.
        lose_link,   ///< "Lost connection to server..#(Error: CA0)"
        lose_host,   ///< "Lost connection to host..#(Error: CS41)"
        be_dropped,  ///< "Disconnected from server."
        be_refused,  ///< The relay's reason.
    };

    JoinerLink(bool online, State state = State::dialling, ClockTime now = {});

    Action on(Event event, ClockTime now);

    State state() const { return state_; }
    /// Time-outs of the host's silence in a row.
    int timeouts() const { return timeouts_; }
    /// Whether play waits for the host: the player is then shown so, and takes no bites.
    bool reconnecting() const;

private:
    Action while_dialling(Event event, ClockTime now);
    Action while_knocking(Event event, ClockTime now);
    Action while_seated(Event event, ClockTime now);
    Action while_unheard(Event event, ClockTime now);
    Action while_away(Event event, ClockTime now);

    /// What every state with a link that carries does alike.
    Action while_linked(Event event);
    Action link_up(ClockTime now);
    Action lose();
    Action call_back_later(ClockTime now);
    Action relink_or_give_up(ClockTime now);
    Action end(Action how);
    void hear_host(ClockTime now);
    /// The number of the next time-out of the host's silence, once it has come.
    std::optional<int> timeout_due(ClockTime now);
    Action beat_if_due(ClockTime now);

    bool online_;
    State state_;
    ClockTime heard_;  ///< The host's last sign of life, or when its silence began to count.
    int timeouts_ = 0;
    /// A call back made after the link was lost, and not yet heard from the host: the relay's refusal of
    /// its name says that the old connection still seems alive there, and is worth another call.
    bool returning_ = false;
    std::optional<ClockTime> call_due_;
    std::optional<ClockTime> beat_due_;
    int failed_beats_ = 0;  ///< Heartbeats in a row that could not be sent.
};

}  // namespace vyx
