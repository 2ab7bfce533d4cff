#pragma once

#include <optional>
#include <vector>

#include "game/multiplayer/linked_session.hpp"
#include "game/multiplayer/player_records.hpp"

namespace vyx {

/// A joiner's session: it asks to be let in, tells the host of player 1, and watches the host's silence.
class obj_mp_client final : public LinkedSession {
public:
    obj_mp_client() : LinkedSession(Role::joiner) {}

    /// Starts it.
    void join(const SessionTarget& game);

    void send(wire::MessageRef message) override;
    bool connecting() const override { return host_link != HostLink::seated; }
    bool reconnecting() const override;
    void reset_after_game() override;

    /// Looks for news of player 1's gun and status in that many frames.
    void share_gear_in(double frames) { gear_report.set(frames); }

private:
    /// Where the link to the host, through the relay or on a LAN, stands.
    enum class HostLink {
        dialling,  ///< A first call, or one that the silence ladder makes. The host's silence is not counted.
        knocking,  ///< Through the relay: the link is up, and the relay has not let it in yet.
        seated,    ///< Let in: heartbeats, join requests and pings go.
        unheard,   ///< The host has been silent so long that heartbeats stop; each time-out calls anew.
        away,      ///< The relay's link broke: calling back, for as long as the silence ladder waits.
    };
    /// What befalls the link.
    enum class LinkEvent {
        connected,
        connect_failed,
        broken,           ///< The link has closed or broken.
        let_in,           ///< The relay has given the link a socket.
        redial_due,       ///< Time to call again.
        host_heard,       ///< A sign of the host's life.
        host_advertises,  ///< Its notice of a free slot, which tells a LAN joiner that the host is there.
        timeout,          ///< A time-out of the host's silence, ...
        long_timeout,     ///< ...one at which heartbeats stop, ...
        last_timeout,     ///< ...and the one that ends the silence ladder.
    };

    /// What the host was last told of player 1 in this game.
    struct Reported {
        SentPosition position;
        ChangeWatch changes;
        std::optional<int> last_send_hp;
        bool last_send_paused = false;
        int last_send_sprite = 0;
        double last_send_angle = 0;
        int secondary_send_counter = 0;  ///< Looks for news since the last gun or status record.
        int status_age = 0;              ///< The same since the last status, which alone carries the money.
    };

    // joiner_session.cpp: what the host says, and the reports.
    void on_room_start() override;
    void run() override;
    void say_goodbye() override;
    void hear_host(const NetEvent& event);
    bool too_early(const wire::Packet& packet) const;
    void hear_what_was_held();

    // joiner_link.cpp: the link to the host.
    void on_network(const NetEvent& event) override;
    void on_socket_assigned() override;
    /// What each event does to the link in each of its states.
    void decide(LinkEvent event);
    void while_dialling(LinkEvent event);
    void while_knocking(LinkEvent event);
    void while_seated(LinkEvent event);
    void while_unheard(LinkEvent event);
    void while_away(LinkEvent event);
    void wait_to_hear_host(LinkEvent event);
    void dial();
    void dial_again() { decide(LinkEvent::redial_due); }
    void see_link_up();
    void take_seat();
    void enter_through_relay();
    void dial_later();
    void relink_later();
    void lose_link();
    void give_up_dialling();
    void note_sign_of_life();
    void watch_silence();
    void ask_to_join();
    void beat();

    void follow_zombie_count() const;
    void report_position();
    void send_position(const obj_player& player);
    void report_gear();
    bool take_gun_news(const wire::PlayerGun& gun);
    bool take_status_news(const obj_player& player);

    // joiner_dispatch.cpp: what the host's messages do to the session.
    void receive(const wire::Message& message) override;
    void take(const wire::FreeSlotNotice& notice);
    void take(const wire::Roster& push);
    void take(const wire::ServerDestroyed& notice);
    void take(const wire::ServerFull& notice);
    void take(const wire::WrongVersion& notice);
    void take(const wire::ClientTimeout& notice);
    void take(const wire::ChatLine& line);
    void take(const wire::RoundInfo& info);
    void take(const wire::MapStart& start);
    void take(const wire::EndCountdown& countdown);
    void take(const wire::GameRunning& game);
    void take(const auto& /*other*/) {}
    void start_map(wire::MapNumber map);
    void insist_on_joining();

    HostLink host_link = HostLink::dialling;
    bool was_connected = false;
    int server_timeout = 0;     ///< Steps since the host was heard, or since the last time-out.
    int timeouts = 0;           ///< Time-outs in a row.
    int disconnect_errors = 0;  ///< Heartbeats in a row that could not be sent.
    bool info_sent = false;     ///< The join request is out.
    int info_sent_counter = 0;  ///< Rosters since then that have not listed us.
    int total_zombies = 0;      ///< As the host last counted them.
    bool entering_map = false;  ///< The fade into the map has begun.
    /// What the host said of the game while this machine was on its way into the map.
    std::vector<NetEvent> held;
    Reported reported;

    Alarm heartbeat{this, &obj_mp_client::beat};
    Alarm gear_report{this, &obj_mp_client::report_gear};
    Alarm position_report{this, &obj_mp_client::report_position};
    Alarm asking{this, &obj_mp_client::ask_to_join};
    Alarm redialling{this, &obj_mp_client::dial_again};
};

}  // namespace vyx
