#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/frame_time.hpp"
#include "game/multiplayer/host_link_machine.hpp"
#include "game/multiplayer/lan_guests.hpp"
#include "game/multiplayer/linked_session.hpp"
#include "game/multiplayer/player_records.hpp"

namespace vyx {

/// The host's session: it keeps the roster, and tells every joiner of the game and of the other joiners.
class obj_mp_server final : public LinkedSession {
public:
    obj_mp_server() : LinkedSession(Role::host) {}

    // One of these two starts it.
    void host_on_lan(const SessionTarget& game, Socket listening);
    void host_through_relay(const SessionTarget& game);

    void send(wire::MessageRef message) override;
    bool connecting() const override;
    void reset_after_game() override;

    /// Sends every player's gun or status, whichever is next, in that many frames.
    void share_gear_in(double frames) { gear_report.set(frames); }

    /// A zombie has died: the joiners get the new count soon.
    void share_round_soon();

private:
    enum class Snapshot { positions, round };
    enum class Gear { gun, status };

    /// What the joiners were last told of one player.
    struct Relayed {
        SentPosition position;
        double last_sent_image_speed = 0;
    };

    // host_session.cpp: the LAN's guests, the lobby's timers and the reports.
    void on_create() override;
    void on_room_start() override;
    void on_network(const NetEvent& event) override;
    void run() override;
    void say_goodbye() override;

    void hear_lan_guest(const NetEvent& event);
    void see_guest_off(SocketId socket);
    void tell_map_to(const std::string& name);
    void broadcast_on_lan();
    void advertise_free_slot();
    void keep_pushing_roster();
    /// Pushes the roster to the joiners.
    void scr_update_player_list();
    void run_deadlines();
    void drop_silent_joiners();
    void remind_dropped(const std::string& name);
    void doubt_heartbeat(const std::string& name);
    void weigh_doubted_heartbeats();

    wire::PlayerState positions(bool even_if_known);
    void watch_for_gear_changes();
    void send_snapshot();
    void send_round_info();
    void send_gear();
    void invite_into_game();

    // host_relay_link.cpp: the link to the relay.
    void on_socket_assigned() override;
    void on_refused(const std::string& reason) override;
    void on_ping_answer() override;
    void hear_relay_link(const NetEvent& event);
    void hear_kept_seat(const NetEvent& event);
    /// Lets the link's rules judge what has befallen it, and carries out what they say.
    void decide(HostLinkMachine::Event event, std::string_view reason = {});
    void register_game();
    void register_again();
    void take_seat();
    void retell_world();
    void keep_for_relay(wire::Bytes packet);
    void take(const wire::HostProof& proof);

    // host_dispatch.cpp: what the joiners' messages do to the session.
    void receive(const wire::Message& message) override;
    void take(const wire::JoinRequest& request);
    void take(const wire::ChatLine& line);
    void take(const wire::PlayerState& state);
    void take(const wire::SoundEvent& sound);
    void take(const wire::ReadyToggle& toggle);
    void take(const wire::MapVoteCast& vote);
    void take(const wire::Heartbeat& beat);
    void take(const wire::PlayerLeave& leave);
    void take(const wire::WorldRequest& request);
    void take(const auto& /*other*/) {}

    Socket listener;
    LanGuests guests;
    HostLinkMachine relay_link;
    Socket kept_seat;  ///< The link that the relay knows the game by, while it is silent.
    /// What the relay gave the game to prove itself the host with when it calls back, from whatever address.
    /// Empty until then, which asks for it. It goes to the relay alone.
    std::string relay_proof;
    /// What the game said while its link to the relay was broken, for the joiners once it is back.
    std::vector<wire::Bytes> unsent;
    std::size_t unsent_bytes = 0;

    Snapshot update_turn = Snapshot::positions;
    Gear secondary_update_turn = Gear::gun;
    std::array<Relayed, roster_slots.size() + 1> relayed;  ///< By roster slot.
    /// Whom the silence time-out took from each slot, until he joins again.
    std::array<std::string, roster_slots.size() + 1> dropped;
    /// A heartbeat under a dropped name, and the time left for a join request under it to follow.
    struct DoubtedHeartbeat {
        std::string name;
        ClockTime due;
    };
    std::vector<DoubtedHeartbeat> doubted_heartbeats;
    ChangeWatch own_changes;

    ClockTime last_run;  ///< When the joiners' silence was last counted.
    Deadline broadcasting;
    Deadline advertising;
    Alarm gear_report{this, &obj_mp_server::send_gear};
    Alarm snapshot{this, &obj_mp_server::send_snapshot};
    Alarm inviting{this, &obj_mp_server::invite_into_game};
    Alarm roster_timer{this, &obj_mp_server::keep_pushing_roster};
};

}  // namespace vyx
