#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/network.hpp"
#include "game/core/frame_time.hpp"
#include "game/multiplayer/net_session.hpp"
#include "game/multiplayer/receivers.hpp"

namespace vyx {

/// What the host's and a joiner's sessions share: the packet frame, the dealings with the relay, and the end.
class LinkedSession : public Session {
public:
    /// It has to say goodbye before the lobby notices the main menu.
    static constexpr bool steps_early = true;

    /// Whether it waits for the relay or the host to let it in, or in again.
    virtual bool connecting() const = 0;

    virtual void reset_after_game() = 0;

protected:
    using Session::Session;

    void on_create() override { persistent = true; }
    void on_step() final;
    void on_room_start() override;
    void on_destroy() override;

    /// A step of a session that has a lobby and is not over.
    virtual void run() = 0;

    /// The main menu has been reached: tells the peers.
    virtual void say_goodbye() = 0;

    /// The relay has given this connection `mp_socket`.
    virtual void on_socket_assigned() = 0;

    /// The relay has turned this connection away, saying why.
    virtual void on_refused(const std::string& reason) { end_with(reason); }

    /// The relay has dropped this connection.
    virtual void on_dropped() {
        end_with(role == Role::host ? "Disconnected from server.#(Error: SN46)"
                                    : "Disconnected from server.");
    }

    /// The relay has answered one of this session's pings.
    virtual void on_ping_answer() {}

    /// Acts on a message that has passed every test, after its route has.
    virtual void receive(const wire::Message& message) = 0;

    bool online() const { return target.transport == Transport::relay; }

    /// Drops the present link, if any, and connects to the target's address.
    void open_link();

    wire::Bytes packet_of(wire::MessageRef message) const;

    /// Empty if the bytes are no packet of this game that is meant for this machine.
    std::optional<wire::Packet> read(const NetEvent& event) const;

    /// Hands a packet to its receivers. Null if nothing in this room acts on it.
    const Route* dispatch(const wire::Packet& packet);

    /// The password as the relay is told it.
    std::string relay_password() const;
    wire::RelayPing relay_ping() const;

    /// Pings the relay down the link, which answers with a `PingAnswer`.
    void send_relay_ping();

    /// From then on the relay is pinged every `ping_period`, and a link that leaves four pings in a row
    /// unanswered ends the session.
    template <class Rep, class Period>
    void ping_relay_in(std::chrono::duration<Rep, Period> span) {
        pinging.set(span);
    }
    /// The same, in as long as that many frames last at the rate that the room asks for.
    void ping_relay_in(double frames) { ping_relay_in(TunedFrames(frames * scr_delta_time())); }

    /// Shows the message, and ends the session once it has been read. Only the first reason is shown.
    void end_with(std::string_view message);
    bool ending() const { return farewell.has_value(); }

    static bool is_own_name(std::string_view name);
    static void warn_of_bad_connections();

    SessionTarget target;
    Socket link;  ///< To the relay, or from a joiner to a LAN host.
    int mp_socket = 0;

private:
    void hear_relay(const wire::Message& message);
    void take_ping_answer();
    void ping_relay();

    std::optional<std::string> farewell;
    Deadline pinging;
    int ping_errors = 0;  ///< Pings since the last answer.

    std::optional<ClockTime> ping_sent;  ///< While a ping is on its way.
    ClockTime ping_took{};               ///< Until the relay's pong, or its answer.

    Alarm lag_warning_rest{this};
};

}  // namespace vyx
