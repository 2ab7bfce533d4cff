#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/multiplayer/joiner_link.hpp"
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
    bool connecting() const override { return link_rules.state() != JoinerLink::State::seated; }
    bool reconnecting() const override;
    void reset_after_game() override;

    /// Looks for news of player 1's gun and status in that many frames.
    void share_gear_in(double frames) { gear_report.set(frames); }

private:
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

    // The link to the host, by the rules of `JoinerLink`.
    void on_network(const NetEvent& event) override;
    void on_socket_assigned() override;
    void on_refused(const std::string& reason) override;
    void on_dropped() override;
    void decide(JoinerLink::Event event);
    void act(JoinerLink::Action action);
    void see_link_up();
    void enter_through_relay();
    void give_up_dialling();
    void note_sign_of_life();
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

    JoinerLink link_rules{false};
    std::string refusal;  ///< The relay's last reason for turning a call away.
    bool was_connected = false;
    bool info_sent = false;     ///< The join request is out.
    int info_sent_counter = 0;  ///< Rosters since then that have not listed us.
    int total_zombies = 0;      ///< As the host last counted them.
    bool entering_map = false;  ///< The fade into the map has begun.
    /// What the host said of the game while this machine was on its way into the map.
    std::vector<NetEvent> held;
    Reported reported;

    Alarm gear_report{this, &obj_mp_client::report_gear};
    Alarm position_report{this, &obj_mp_client::report_position};
    Alarm asking{this, &obj_mp_client::ask_to_join};
};

}  // namespace vyx
