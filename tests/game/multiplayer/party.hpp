#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "game/multiplayer/net_session.hpp"
#include "support/game_test.hpp"
#include "wire/packet.hpp"

namespace vyx {

namespace server {
class Relay;
}

class obj_player;
class obj_zombie;

/// One player's machine.
class Peer : public TestGame {
public:
    /// Makes this the game that game code sees, and gives the result of `look` there.
    auto sees(const auto& look) {
        game();
        return look();
    }

    template <class T>
    int count() {
        return sees(count_of<T>);
    }

    obj_player& player();
    Globals& globals() { return game(), global(); }
    RosterEntry& slot(int number) { return game(), roster()[number]; }

    bool frozen = false;  ///< Its frames do not run, as when a machine hangs.
};

/// A host and its joiners: real games in one test, on real loopback sockets, whose frames run in turn.
class Party : public testing::Test {
protected:
    Party();
    ~Party() override;

    /// Before anyone hosts: has the game go through a real relay.
    void start_relay();

    /// A machine that stands in the lobby room.
    Peer& boot(const std::string& name);
    void open_game();
    void send_in(Peer& peer);

    /// Boots a machine and sends it into the game.
    Peer& join(const std::string& name);

    /// Hana hosts, and Ann and Bob join.
    void gather();

    /// The same, and they all enter the arena. Nobody can be hurt there.
    void play();
    void start_map(int number = 1);

    void step(int frames = 1);
    bool until(const std::function<bool()>& condition, int limit = 600);
    /// Until the condition holds on that machine.
    bool until(Peer& peer, const std::function<bool()>& condition, int limit = 600);
    bool until_shown(Peer& peer, std::string_view text, int limit = 600);
    bool until_everywhere(const std::function<bool()>& condition, int limit = 600);

    /// Presses the use key there, with time before it for the prompt to come up.
    void use(Peer& peer);

    /// One of the host's, which stays where it is.
    obj_zombie& dummy(Vec2 at, double hp);

    /// A connection to the host from the host's own machine, with no game behind it.
    Socket raw_connection();
    void send_raw(const Socket& socket, wire::MessageRef message, const std::string& session = {});

    Arena arena;
    SessionTarget target{.address = "127.0.0.1", .name = "Fun"};
    NetSettings net;
    std::unique_ptr<server::Relay> relay;
    std::list<Peer> peers;
    Peer* host = nullptr;
    Peer* ann = nullptr;
    Peer* bob = nullptr;

private:
    std::string listed_name() const;
};

}  // namespace vyx
