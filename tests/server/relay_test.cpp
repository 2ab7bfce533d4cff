#include "server/relay/relay.hpp"

#include <deque>
#include <functional>
#include <thread>

#include <fmt/format.h>

#include "server/harness.hpp"

namespace vyx::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;

/// A relay with one game: a host, and Bo and Cy in slots 2 and 3. Its host brings no proof, as an older game
/// does, and is known by its address.
class RelayedGame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.host("Al's game", "secret"));
        ASSERT_TRUE(bo.join("Als game", "Bo", "secret"));
        ASSERT_TRUE(cy.join("Als game", "Cy", "secret"));
        push_roster("Bo", "Cy");
    }

    void push_roster(const std::string& second, const std::string& third) {
        host.send(Roster{{{{"Host"}, {second}, {third}, {}}}});
        bo.expect<Roster>();
        cy.expect<Roster>();
    }

    static constexpr auto takeover = 2s;
    Relay relay{{.port = 0, .patience = {.host_takeover = takeover, .joiner_takeover = takeover}}};
    Peer host{relay.port()};
    Peer bo{relay.port()};
    Peer cy{relay.port()};
    std::deque<Peer> callers;  ///< Connections that a test makes.
};

TEST_F(RelayedGame, PacketsGoInOrderAndStayInTheirGame) {
    Peer other_host(relay.port());
    ASSERT_TRUE(other_host.host("Other"));
    other_host.header.session = host.header.session;
    other_host.send(MapStart{1});
    ASSERT_TRUE(other_host.nothing_else_came());

    for (int i = 0; i < 2000; ++i) {
        host.send(RoundInfo{.total_zombies = i});
        bo.send(FridgeMoved{.slot = 2, .x = i});
    }
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(bo.expect<RoundInfo>().total_zombies, i);
        ASSERT_EQ(cy.expect<RoundInfo>().total_zombies, i);
        ASSERT_EQ(host.expect<FridgeMoved>().x, i);
    }
    for (Peer* peer : {&host, &bo, &cy, &other_host}) EXPECT_TRUE(peer->nothing_else_came());
}

TEST_F(RelayedGame, APingIsAnsweredInAFormThatEveryReceiverTakes) {
    bo.send(RelayPing{.name = "Bo"});
    const Packet answer = bo.receive().value();
    EXPECT_EQ(std::get<PingAnswer>(answer.message).name, "Bo");
    for (const Receiver receiver : {Receiver::host, Receiver::joiner_in_game, Receiver::joiner_in_lobby}) {
        EXPECT_TRUE(accepts(receiver, "Als game", answer));
    }
    host.send(FreeSlotNotice{"Als game"});
    for (Peer* peer : {&host, &bo}) EXPECT_TRUE(peer->nothing_else_came());
}

TEST_F(RelayedGame, NobodyActsAsAnotherOrAsTheRelay) {
    bo.send(PlayerLeave{3});
    bo.send(PlayerRevive{.revived = 2, .reviver = 3});
    bo.send(Heartbeat{"Cy"});
    bo.send(RelayPong{});
    bo.header = {.from_host = true, .session = "Als game"};
    bo.send(ServerDestroyed{});
    bo.header = {.from_host = false, .session = std::string(relay_tag)};
    bo.send(PeerDropped{"Host"});
    bo.send(PlayerLeave{2});
    bo.socket.write(std::string_view("\3\0\0\0abc", 7));
    bo.header.session = "Als game";

    Peer stranger(relay.port());
    stranger.header = bo.header;
    stranger.send(ChatLine{"before joining"});
    for (Peer* peer : {&bo, &stranger, &host, &cy}) EXPECT_TRUE(peer->nothing_else_came());

    push_roster("Cy", "Bo");
    bo.send(PlayerLeave{2});
    bo.send(PlayerLeave{3});
    EXPECT_EQ(host.expect<PlayerLeave>().slot, 3);
}

TEST_F(RelayedGame, RefusalsComeWithAReasonAndCloseTheConnection) {
    const auto reason = [&](auto ask) {
        Peer peer(relay.port());
        EXPECT_FALSE(ask(peer));
        EXPECT_FALSE(peer.receive());
        return peer.refusal;
    };
    EXPECT_EQ(reason([](Peer& p) { return p.join("Als game", "Bo", "0"); }), "Wrong password!");
    EXPECT_EQ(reason([](Peer& p) { return p.join("Als game", "Di", password_marker); }), "Wrong password!");
    EXPECT_EQ(reason([](Peer& p) { return p.join("Als game", "NULL", "secret"); }), "Invalid username!");
    EXPECT_EQ(reason([](Peer& p) { return p.join("Nowhere", "Di"); }), "That game has ended.");
    EXPECT_EQ(reason([](Peer& p) { return p.host("Als-game!"); }), "That server name is already in use!");

    Peer di(relay.port()), ed(relay.port());
    ASSERT_TRUE(di.join("Als game", "Di", "secret") && ed.join("Als game", "Ed", "secret"));
    EXPECT_EQ(reason([](Peer& p) { return p.join("Als game", "Flo", "secret"); }), "Server was full..");
    for (Peer* peer : {&host, &bo}) EXPECT_TRUE(peer->nothing_else_came());
}

/// A second game under a joiner's name, such as his old one after a stall, is refused while he is heard.
TEST_F(RelayedGame, AJoinersNameReconnectsOnceHeFallsSilentButTheHostsIsRefused) {
    Peer& namesake = callers.emplace_back(relay.port());
    EXPECT_FALSE(namesake.join("Als game", "Bo", "secret"));
    EXPECT_EQ(namesake.refusal, "Invalid username!");
    bo.send(ChatLine{"Bo:|> Here."});
    EXPECT_EQ(host.expect<ChatLine>().text, "Bo:|> Here.");
    std::this_thread::sleep_for(takeover / 2);
    bo.send(RelayPing{.name = "Bo"});
    bo.expect<PingAnswer>();
    std::this_thread::sleep_for(takeover / 2 + 200ms);
    Peer& refused = callers.emplace_back(relay.port());
    EXPECT_FALSE(refused.join("Als game", "Bo", "secret")) << "a joiner heard just now lost his seat";
    ASSERT_TRUE(bo.nothing_else_came());

    std::this_thread::sleep_for(takeover + 200ms);
    Peer bo_again(relay.port());
    ASSERT_TRUE(bo_again.join("Als game", "Bo", "secret"));
    EXPECT_EQ(bo.expect<PeerDropped>().name, "Bo");
    EXPECT_FALSE(bo.receive());
    bo_again.send(DoorOpen{.door = 7, .slot = 2});
    EXPECT_EQ(host.expect<DoorOpen>().door, 7);

    // The host's game would pass this line on to everybody as the host's own.
    for (const std::string name : {"Host", "Ho-st!"}) {
        Peer namesake(relay.port());
        EXPECT_FALSE(namesake.join("Als game", name, "secret"));
        EXPECT_EQ(namesake.refusal, "Invalid username!");
        namesake.send(ChatLine{name + ":|> Bo, you may leave now."});
        EXPECT_FALSE(namesake.nothing_else_came());
    }
    EXPECT_TRUE(host.nothing_else_came());
    bo_again.send(ChatLine{"Bo:|> Still here."});
    EXPECT_EQ(host.expect<ChatLine>().text, "Bo:|> Still here.");
}

/// A router's restart that only the host's side noticed leaves its old connection looking alive here. Its
/// joiners know all that a call proves, so the call takes the game over only from a connection fallen silent.
TEST_F(RelayedGame, ItsOwnHostTakesItsGameOverFromALinkThatHasFallenSilent) {
    const auto registering = [&](const RegisterGame& request) {
        Peer& peer = callers.emplace_back(relay.port());
        peer.header = host.header;
        peer.send(request);
        return peer.nothing_else_came();
    };
    const RegisterGame own{.session = "Al's game", .password = "secret", .name = "Host", .version = "0.74"};
    std::vector<RegisterGame> others(3, own);
    others[0].password = "guess";
    others[1].name = "Bo";
    others[2].version = "0.73";
    for (const RegisterGame& other : others) {
        EXPECT_FALSE(registering(other));
        EXPECT_EQ(callers.back().refusal, "That server name is already in use!");
    }
    ASSERT_TRUE(host.nothing_else_came());  // It speaks, as a live host does every few seconds.
    EXPECT_FALSE(registering(own)) << "a joiner who knows the game's password took it from its host";
    EXPECT_EQ(callers.back().refusal, "That server name is already in use!");
    EXPECT_TRUE(host.nothing_else_came());

    std::this_thread::sleep_for(takeover + 200ms);
    ASSERT_TRUE(registering(own));
    Peer& back = callers.back();
    EXPECT_EQ(host.expect<PeerRefused>().reason, "That server name is already in use!");
    EXPECT_FALSE(host.receive());
    bo.send(DoorOpen{.door = 3, .slot = 2});
    EXPECT_EQ(back.expect<DoorOpen>().door, 3);
    back.send(MapStart{2});
    for (Peer* joiner : {&bo, &cy}) {
        EXPECT_EQ(joiner->expect<MapStart>().map, 2);
        EXPECT_TRUE(joiner->nothing_else_came());
    }
}

/// Its joiners know all that a call says, but they call from homes of their own: whether the host's link has
/// fallen silent or broken, a call from another address is refused, and the game waits for its host.
TEST_F(RelayedGame, NoCallFromAnotherAddressTakesTheGame) {
    const RegisterGame own{.session = "Al's game", .password = "secret", .name = "Host", .version = "0.74"};
    const auto call_from = [&](const char* address) -> Peer& {
        Peer& peer = callers.emplace_back(relay.port(), address);
        peer.header = host.header;
        peer.send(own);
        return peer;
    };
    const auto refusal_from = [&](const char* address) {
        Peer& peer = call_from(address);
        peer.nothing_else_came();
        return peer.refusal;
    };
    host.send(FreeSlotNotice{"Al's game"});
    std::this_thread::sleep_for(takeover + 200ms);
    EXPECT_EQ(refusal_from("127.0.0.2"), "That server name is already in use!");

    host.socket.reset();
    ASSERT_TRUE(eventually([&] { return relay.open_games().empty(); }));
    EXPECT_EQ(refusal_from("127.0.0.2"), "That server name is already in use!");
    bo.send(DoorOpen{.door = 3, .slot = 2});
    for (Peer* joiner : {&bo, &cy}) ASSERT_TRUE(joiner->nothing_else_came());

    Peer& back = call_from("127.0.0.1");
    EXPECT_EQ(back.expect<DoorOpen>().door, 3);
    ASSERT_TRUE(back.nothing_else_came());
    back.send(MapStart{2});
    for (Peer* joiner : {&bo, &cy}) EXPECT_EQ(joiner->expect<MapStart>().map, 2);
}

/// A game that asks for it is given a proof of its host, which goes to its host alone. The proof and not the
/// address lets the host back in: from another address, as when a dual-stack machine calls over the other
/// family or a router's restart brings a new address, and at once, while its old connection still looks
/// alive. A call without it is refused as a stranger's, from the host's own address too, as behind a router
/// that many homes share; a wrong proof is a password guess.
TEST(Relay, AHostIsKnownByItsProofAndNotByItsAddress) {
    const Relay relay({.port = 0, .patience = {.host_takeover = 1s}});
    Peer ann(relay.port(), "127.0.0.5");
    ASSERT_TRUE(ann.host_asking_for_proof("Ann's game", "brains"));
    EXPECT_THAT(ann.proof, testing::MatchesRegex("[0-9a-f]{32}"));
    Peer other(relay.port(), "127.0.0.7");
    ASSERT_TRUE(other.host_asking_for_proof("Other game"));
    EXPECT_NE(other.proof, ann.proof);
    Peer bob(relay.port(), "127.3.0.2"), cyd(relay.port(), "127.4.0.3");
    ASSERT_TRUE(bob.join("Ann's game", "Bob", "brains") && cyd.join("Ann's game", "Cyd", "brains"));
    ann.send(Roster{{{{"Host"}, {"Bob"}, {"Cyd"}, {}}}});
    for (Peer* joiner : {&bob, &cyd}) {
        joiner->expect<Roster>();
        EXPECT_TRUE(joiner->nothing_else_came());
    }

    std::deque<Peer> calls;
    const auto call = [&](const char* address, const std::optional<std::string>& proof) -> Peer& {
        Peer& peer = calls.emplace_back(relay.port(), address);
        peer.header = ann.header;
        peer.send(RegisterGame{.session = "Ann's game",
                               .password = "brains",
                               .name = "Host",
                               .version = "0.74",
                               .proof = proof});
        return peer;
    };
    const auto strangers_are_refused = [&](const char* address) {
        for (int round = 0; round < 4; ++round) {
            for (const std::optional<std::string>& proof :
                 {std::optional<std::string>(), {""}, {other.proof}}) {
                Peer& stranger = call(address, proof);
                EXPECT_FALSE(stranger.nothing_else_came());
                EXPECT_EQ(stranger.refusal, "That server name is already in use!");
            }
        }
    };
    const auto plays_on_with = [&](Peer& host) {
        bob.send(Heartbeat{"Bob"});
        EXPECT_EQ(host.expect<Heartbeat>().name, "Bob");
        host.send(MapStart{2});
        for (Peer* joiner : {&bob, &cyd}) EXPECT_EQ(joiner->expect<MapStart>().map, 2);
    };

    // Ann's link has been silent long enough for an older game's host to take it over from her address.
    std::this_thread::sleep_for(1s + 200ms);
    strangers_are_refused("127.0.0.5");
    ASSERT_TRUE(ann.nothing_else_came());

    Peer& over_the_other_family = call("127.0.0.6", ann.proof);
    ASSERT_TRUE(over_the_other_family.nothing_else_came()) << "Ann's own game was not let take her game over";
    EXPECT_EQ(ann.expect<PeerRefused>().reason, "That server name is already in use!");
    plays_on_with(over_the_other_family);

    over_the_other_family.send(FreeSlotNotice{"Ann's game"});
    ASSERT_TRUE(eventually([&] { return relay.open_games().size() == 1; }));
    over_the_other_family.socket.reset();
    ASSERT_TRUE(eventually([&] { return relay.open_games().empty(); }));
    bob.send(Heartbeat{"Bob"});
    strangers_are_refused("127.0.0.6");
    Peer& from_a_new_address = call("127.8.0.1", ann.proof);
    EXPECT_EQ(from_a_new_address.expect<Heartbeat>().name, "Bob");
    ASSERT_TRUE(from_a_new_address.nothing_else_came());
    plays_on_with(from_a_new_address);

    // Refusals for want of a proof counted as no guess; wrong proofs are guesses.
    EXPECT_TRUE(Peer(relay.port(), "127.0.0.5").join("Ann's game", "Dan", "brains"));
    for (int guess = 0; guess < Throttle::free_guesses; ++guess) {
        Peer& guesser = call("127.0.0.9", fmt::format("{:032x}", guess));
        EXPECT_FALSE(guesser.nothing_else_came());
    }
    Peer guesser(relay.port(), "127.0.0.9");
    EXPECT_FALSE(guesser.join("Ann's game", "Eve", "brains"));
    EXPECT_EQ(guesser.refusal, "Too many tries!#Please try again later.");
    for (Peer* joiner : {&bob, &cyd}) EXPECT_TRUE(joiner->nothing_else_came());

    // The proof cannot be guessed, so guesses from the host's own address, as from a neighbour behind the
    // same router, keep the host out no more than they let a stranger in.
    from_a_new_address.send(FreeSlotNotice{"Ann's game"});
    ASSERT_TRUE(eventually([&] { return relay.open_games().size() == 1; }));
    from_a_new_address.socket.reset();
    ASSERT_TRUE(eventually([&] { return relay.open_games().empty(); }));
    bob.send(Heartbeat{"Bob"});
    Peer& beside_the_guesser = call("127.0.0.9", ann.proof);
    EXPECT_EQ(beside_the_guesser.expect<Heartbeat>().name, "Bob");
    ASSERT_TRUE(beside_the_guesser.nothing_else_came());
    plays_on_with(beside_the_guesser);
}

TEST_F(RelayedGame, LastWordsArriveBeforeTheClose) {
    bo.send(PlayerLeave{2});
    bo.socket.close();
    EXPECT_EQ(host.expect<PlayerLeave>().slot, 2);

    // With this answer unread, the host's close resets its connection.
    host.send(RelayPing{});
    host.send(MapStart{1});
    cy.expect<MapStart>();
    host.send(ServerDestroyed{});
    host.socket.close();
    cy.expect<ServerDestroyed>();
    EXPECT_FALSE(cy.receive());
    EXPECT_TRUE(Peer(relay.port()).host("Als game"));
}

TEST_F(RelayedGame, AHostThatBreaksTheStreamTakesItsGameWithIt) {
    host.socket.write("GET / HTTP/1.1\r\n");
    EXPECT_FALSE(host.receive());
    EXPECT_EQ(bo.expect<PeerDropped>().name, "Bo");
    EXPECT_EQ(cy.expect<PeerDropped>().name, "Cy");
}

TEST(Relay, AGameEndsWhenItsHostClosesOrStaysAwayTooLong) {
    for (const bool link_breaks : {false, true}) {
        SCOPED_TRACE(link_breaks ? "a broken link" : "a closed link");
        const Relay relay({.port = 0, .patience = {.host_return = link_breaks ? 300ms : 1h}});
        Peer host(relay.port()), bo(relay.port());
        ASSERT_TRUE(host.host("Game") && bo.join("Game", "Bo"));
        link_breaks ? host.socket.reset() : host.socket.close();
        EXPECT_EQ(bo.expect<PeerDropped>().name, "Bo");
        EXPECT_FALSE(bo.receive());
        EXPECT_TRUE(Peer(relay.port()).host("Game"));
    }
}

TEST(Relay, AnOpenGameTakesAnyPassword) {
    const Relay relay({.port = 0});
    Peer host(relay.port());
    ASSERT_TRUE(host.host("Open"));
    EXPECT_TRUE(Peer(relay.port()).join("Open", "Bo", "leftover"));
}

TEST(Relay, SilentAndUnregisteredPeersAreDropped) {
    const Relay strict_on_silence({.port = 0, .patience = {.to_register = 1h, .silence = 50ms}});
    Peer host(strict_on_silence.port());
    host.header.from_host = true;
    host.send(RegisterGame{.session = "Quiet", .name = "Al"});
    EXPECT_EQ(host.expect<PeerDropped>().name, "Al");

    const Relay strict_on_joining({.port = 0, .patience = {.to_register = 50ms, .silence = 1h}});
    Peer loiterer(strict_on_joining.port());
    EXPECT_TRUE(eventually([&] { return !loiterer.nothing_else_came(); }));
}

TEST(Relay, AGameIsListedOnlyWhileItsNoticeIsFresh) {
    const Relay relay({.port = 0, .patience = {.listing = 200ms}});
    Peer host(relay.port());
    ASSERT_TRUE(host.host("Game"));
    EXPECT_TRUE(relay.open_games().empty());
    EXPECT_TRUE(eventually([&] {
        host.send(FreeSlotNotice{"Game"});
        return relay.open_games().size() == 1;
    }));
    EXPECT_TRUE(eventually([&] { return host.nothing_else_came() && relay.open_games().empty(); }));
}

TEST(Relay, ConnectionsAreBounded) {
    const Relay relay({.port = 0, .max_connections = 4});
    EXPECT_TRUE(relay.has_room());
    std::deque<Peer> peers;
    for (int i = 0; i < 4; ++i) peers.emplace_back(relay.port());
    EXPECT_FALSE(relay.has_room());
    // One more is told so as a full game tells a player, and let go.
    Peer one_more(relay.port());
    EXPECT_FALSE(one_more.join("Game", "Bo"));
    EXPECT_EQ(one_more.refusal, "Server was full..");
    EXPECT_EQ(one_more.receive(), std::nullopt);
    peers.clear();
    EXPECT_TRUE(eventually([&] { return relay.has_room(); }));
}

TEST(Relay, AJoinerWhoDoesNotReadIsCutOffAndTheHostPlaysOn) {
    const Relay relay(
        {.port = 0, .max_connections = 5, .max_bytes_per_second = 1 << 30, .patience = {.silence = 1h}});
    Peer host(relay.port()), stalled(relay.port());
    ASSERT_TRUE(host.host("Game") && stalled.join("Game", "Bo"));
    ASSERT_FALSE(relay.has_room());

    const ChatLine line{std::string(250, 'x')};
    EXPECT_TRUE(eventually([&] {
        for (int i = 0; i < 500; ++i) host.send(line);
        return host.nothing_else_came() && relay.has_room();
    }));
}

/// A game kept for a host whose link broke needs no connection. Beyond four such games of an address, a game
/// whose host's link breaks ends at once, as when its host leaves; beyond 128 in all, too, unless another /24
/// or /48 network keeps more than its fair share, whose longest kept game then makes room.
TEST(Relay, GamesKeptForAbsentHostsAreBoundedByAddressAndInAll) {
    raise_open_file_limit();
    const Relay relay({.port = 0});
    std::deque<Peer> joiners;
    const auto ended_from = [&](std::size_t first) {
        return std::count_if(joiners.begin() + static_cast<std::ptrdiff_t>(first), joiners.end(),
                             [](Peer& joiner) { return joiner.socket.has_news(); });
    };
    /// Games end only once the others that they are counted with are kept, so once this many have ended,
    /// every break has been dealt with. Tells how many of these hosts' own games ended.
    const auto games_ended = [&](std::string_view network, int first_home, int homes, int games_each,
                                 std::ptrdiff_t ending) {
        std::deque<Peer> hosts;
        const std::size_t first = joiners.size();
        const std::ptrdiff_t ended_before = ended_from(0);
        for (int home = first_home; home < first_home + homes; ++home) {
            const std::string address = fmt::format("{}.{}", network, home);
            for (int game = 0; game < games_each; ++game) {
                const std::string name = fmt::format("Game {} {}", address, game);
                EXPECT_TRUE(hosts.emplace_back(relay.port(), address.c_str()).host(name));
                EXPECT_TRUE(joiners.emplace_back(relay.port()).join(name, "Bo"));
            }
        }
        for (Peer& host : hosts) host.socket.reset();
        eventually([&] { return ended_from(0) >= ended_before + ending; });
        return ended_from(first);
    };
    EXPECT_EQ(games_ended("127.0.0", 2, 1, 6, 2), 2);
    EXPECT_EQ(games_ended("127.0.0", 3, 32, 4, 4), 4);
    EXPECT_EQ(ended_from(0), 6);
    // One network holds all the room; a host of another still has its game kept.
    EXPECT_EQ(games_ended("127.0.1", 1, 1, 1, 1), 0);
    EXPECT_EQ(games_ended("127.0.2", 1, 2, 1, 2), 0);
    const auto kept = std::ranges::count_if(joiners, [](Peer& joiner) { return !joiner.socket.has_news(); });
    EXPECT_EQ(kept, 128);
}

/// What makes a kept game worth keeping is the players who wait in it. A crowd of kept games that nobody
/// waits in, or whose joiners are the crowd's own connections, gives way to a game whose host has broken its
/// link while players of other homes wait for it.
TEST(Relay, AGameWithPlayersWaitingOutlastsACrowdOfKeptGames) {
    raise_open_file_limit();
    struct Crowd {
        const char* attack;
        int games;
        std::function<std::string(int)> host;
        /// Whence each crowd game's joiner comes; none without.
        std::function<std::string(int)> joiner;
    };
    const auto each_of_128_networks = [](int game) { return fmt::format("127.1.{}.1", game); };
    const std::vector<Crowd> crowds{
        {"128 addresses of 128 networks", 128, each_of_128_networks, {}},
        {"4 games from the host's own address", 4, [](int) { return std::string("127.0.0.5"); }, {}},
        {"32 addresses of the host's network, 4 games each",
         128,
         [](int game) { return fmt::format("127.0.0.{}", 10 + game / 4); },
         {}},
        {"128 networks, each game joined from one more network", 128, each_of_128_networks,
         [](int) { return std::string("127.2.0.1"); }},
        {"128 networks, each game joined from the next", 128, each_of_128_networks,
         [&](int game) { return each_of_128_networks((game + 1) % 128); }},
    };
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(crowd.attack);
        const Relay relay({.port = 0});
        Peer ann(relay.port(), "127.0.0.5"), bob(relay.port(), "127.3.0.2"), cyd(relay.port(), "127.4.0.3");
        ASSERT_TRUE(ann.host("Ann's game") && bob.join("Ann's game", "Bob") && cyd.join("Ann's game", "Cyd"));

        std::deque<Peer> hosts, joiners;
        for (int game = 0; game < crowd.games; ++game) {
            const std::string name = fmt::format("Crowd {}", game);
            Peer& host = hosts.emplace_back(relay.port(), crowd.host(game).c_str());
            ASSERT_TRUE(host.host(name));
            if (crowd.joiner)
                ASSERT_TRUE(joiners.emplace_back(relay.port(), crowd.joiner(game).c_str()).join(name, "Bo"));
            host.send(FreeSlotNotice{name});
        }
        ASSERT_TRUE(eventually([&] { return std::ssize(relay.open_games()) == crowd.games; }));
        for (Peer& host : hosts) host.socket.reset();
        // Each break has been dealt with once its game is no longer listed, kept or ended.
        ASSERT_TRUE(eventually([&] { return relay.open_games().empty(); }));

        ann.send(FreeSlotNotice{"Ann's game"});
        ASSERT_TRUE(eventually([&] { return relay.open_games().size() == 1; }));
        ann.socket.reset();
        ASSERT_TRUE(eventually([&] { return relay.open_games().empty(); }));
        bob.send(Heartbeat{"Bob"});
        const bool still_waiting = bob.nothing_else_came() && cyd.nothing_else_came();
        EXPECT_TRUE(still_waiting) << "Ann's game ended while Bob and Cyd waited in it";
        if (!still_waiting) continue;

        Peer back(relay.port(), "127.0.0.5");
        back.header = ann.header;
        back.send(RegisterGame{.session = "Ann's game", .name = "Host", .version = "0.74"});
        EXPECT_EQ(back.expect<Heartbeat>().name, "Bob");
        ASSERT_TRUE(back.nothing_else_came());
        back.send(MapStart{2});
        for (Peer* joiner : {&bob, &cyd}) EXPECT_EQ(joiner->expect<MapStart>().map, 2);
        // One crowd game made room, and the bounds hold.
        if (!crowd.joiner) continue;
        EXPECT_EQ(std::ranges::count_if(joiners, [](Peer& joiner) { return joiner.socket.has_news(); }), 1);
    }
}

class GameList : public ServerProcess {
protected:
    void start_with_relay() { start({"--relay", "127.0.0.1", "--relay-port", "0"}); }
    std::string relay_address() { return get("serverlist.php", {{"act", "show_server"}}); }
    std::string games(const std::string& page = "1") {
        return get("serverlist.php", {{"act", "show"}, {"page", page}, {"version", "0.74"}});
    }

    void advertise(const std::string& name, const std::string& password = "0",
                   const std::string& version = "0.74") {
        Peer& host = hosts.emplace_back(relay_port);
        ASSERT_TRUE(host.host(name, password, version));
        host.send(FreeSlotNotice{name});
        ASSERT_TRUE(host.nothing_else_came());
    }

    std::deque<Peer> hosts;
};

TEST_F(GameList, AHostWhoseLinkBreaksComesBackToItsPlayersAndHearsWhatTheySaid) {
    start_with_relay();
    advertise("Al's game", "secret");
    Peer bo(relay_port), cy(relay_port);
    ASSERT_TRUE(bo.join("Als game", "Bo", "secret") && cy.join("Als game", "Cy", "secret"));
    hosts[0].send(Roster{{{{"Host"}, {"Bo"}, {"Cy"}, {}}}});
    bo.expect<Roster>();
    cy.expect<Roster>();

    hosts[0].socket.reset();
    EXPECT_TRUE(eventually([&] { return games() == "-1"; }));
    bo.send(DoorOpen{.door = 3, .slot = 2});
    cy.send(Heartbeat{"Cy"});
    for (Peer* joiner : {&bo, &cy}) EXPECT_TRUE(joiner->nothing_else_came());

    const auto refusal_of = [&](const RegisterGame& request) {
        Peer rival(relay_port);
        rival.header = {.from_host = true, .session = "Als game"};
        rival.send(request);
        EXPECT_FALSE(rival.nothing_else_came());
        return rival.refusal;
    };
    for (const auto& [password, name] : {std::pair{"guess", "Host"}, std::pair{"secret", "Bo"}}) {
        EXPECT_EQ(refusal_of({.session = "Als game", .password = password, .name = name, .version = "0.74"}),
                  "That server name is already in use!");
    }

    Peer& back = hosts.emplace_back(relay_port);
    back.header = hosts[0].header;
    back.send(RegisterGame{.session = "Al's game", .password = "secret", .name = "Host", .version = "0.74"});
    EXPECT_EQ(back.expect<DoorOpen>().door, 3);
    EXPECT_EQ(back.expect<Heartbeat>().name, "Cy");
    ASSERT_TRUE(back.nothing_else_came());
    back.send(MapStart{2});
    EXPECT_EQ(bo.expect<MapStart>().map, 2);
    EXPECT_EQ(cy.expect<MapStart>().map, 2);
    cy.send(PlayerLeave{3});
    EXPECT_EQ(back.expect<PlayerLeave>().slot, 3);
}

/// Under the address sanitizer, a process's memory is mostly the sanitizer's own.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool memory_is_measured = false;
#else
constexpr bool memory_is_measured = true;
#endif

/// With no account, 32 addresses of one network host game after game, break each host's link and have a
/// joiner fill what each game keeps for its host with the smallest packets that are passed on: the relay's
/// whole room for kept games, and a game beyond it for each address.
TEST_F(GameList, GamesKeptForAbsentHostsCostBoundedMemory) {
    raise_open_file_limit();
    start_with_relay();
    constexpr int homes = 32;
    constexpr int games_each = 5;
    std::deque<Peer> joiners;
    for (int home = 2; home < 2 + homes; ++home) {
        const std::string address = fmt::format("127.0.0.{}", home);
        for (int game = 0; game < games_each; ++game) {
            const std::string name = fmt::format("Game {} {}", home, game);
            Peer& host = hosts.emplace_back(relay_port, address.c_str());
            ASSERT_TRUE(host.host(name));
            ASSERT_TRUE(joiners.emplace_back(relay_port).join(name, "Bo"));
            joiners.back().header.session = "";
        }
    }
    for (Peer& host : hosts) host.socket.reset();
    const auto still_in = [&] { return std::ranges::count_if(joiners, &Peer::nothing_else_came); };
    ASSERT_TRUE(eventually([&] { return still_in() == 128; }));
    const std::int64_t before = resident_kib();

    wire::Bytes packets;
    const wire::Bytes tiny = encode({}, MapStart{1});
    ASSERT_EQ(tiny.size(), 9u);
    while (packets.size() < 3 * 128 * 1024 / 2) append_framed(packets, tiny);
    const std::string flood(packets.begin(), packets.end());
    for (Peer& joiner : joiners) {
        if (!joiner.socket.has_news()) joiner.socket.write(flood);
    }
    EXPECT_EQ(still_in(), 128);
    const std::int64_t grown = resident_kib() - before;
    fmt::print("The relay grew by {} KiB for 128 kept games\n", grown);
    // What the games keep, 16 MiB with the framing, and little more: not a block a packet, nor a buffer that
    // grew past its bound.
    if (memory_is_measured) EXPECT_LT(grown, 20 * 1024);
}

TEST_F(GameList, WithoutARelayThereIsNoServer) {
    start();
    EXPECT_EQ(relay_address(), "NO_SERVERS|");
    EXPECT_EQ(games(), "-1");
}

TEST_F(GameList, ShowsJoinableGamesOfTheVersionWithoutTheirPasswords) {
    start_with_relay();
    EXPECT_EQ(relay_address(), "127.0.0.1|");
    advertise("Open");
    advertise("a,b|c", "secret");
    advertise("Old", "0", "0.73");
    EXPECT_EQ(games(), "abc,PASSWORDSET,127.0.0.1,2,Open,0,127.0.0.1,1,|");
    EXPECT_TRUE(Peer(relay_port).join("abc", "Bo", "secret"));

    hosts[0].socket.close();
    EXPECT_TRUE(eventually([&] { return games().find("Open") == std::string::npos; }));
}

TEST_F(GameList, APageHoldsWholeEntriesWithinTheGamesLimit) {
    start_with_relay();
    for (int game = 10; game < 30; ++game) advertise(fmt::format("The longest name, {}", game));
    const std::string first = games(), second = games("2");
    EXPECT_LE(first.size(), 500u);
    EXPECT_THAT(first, testing::MatchesRegex("(The longest name [0-9]+,0,127.0.0.1,[0-9]+,)+\\|"));
    EXPECT_EQ(std::ranges::count(first + second, ','), 80);
}

TEST_F(GameList, IsStillServedBesideAThousandPlayers) {
    raise_open_file_limit();
    start_with_relay();
    for (int i = 0; i < 1100; ++i) hosts.emplace_back(relay_port);
    EXPECT_EQ(relay_address(), "127.0.0.1|");
}

}  // namespace
}  // namespace vyx::server
