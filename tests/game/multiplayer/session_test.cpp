#include <cmath>
#include <ranges>
#include <set>

#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/unlocks.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/player/player.hpp"
#include "game/rooms.hpp"
#include "game/rounds/zombie.hpp"
#include "party.hpp"
#include "party/faulty_link.hpp"
#include "server/relay/relay.hpp"
#include "support/ports.hpp"
#include "wire/link_timing.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

class Sessions : public Party {
protected:
    /// The message stays until it is closed; then it is gone for good, and the session with it.
    void expect_ends_with(Peer& peer, std::string_view message, RoomId then, int limit = 600) {
        ASSERT_TRUE(until_shown(peer, message, limit)) << testing::PrintToString(peer.texts());
        step(40);
        EXPECT_TRUE(peer.shows(message));
        close_dialog();
        step(3);
        EXPECT_FALSE(peer.shows(message));
        EXPECT_FALSE(exists<Session>());
        EXPECT_TRUE(in_room(then));
    }

    static wire::JoinRequest request_of(std::string name) {
        return {.name = std::move(name), .version = std::string(mp_version)};
    }

    /// Ann joins the open game through that port, Bob straight, and the host starts the map.
    void gather_with_ann_through(std::uint16_t ann_port) {
        const std::uint16_t game_port = std::exchange(net.tcp_port, ann_port);
        ann = &join("Ann");
        net.tcp_port = game_port;
        ASSERT_TRUE(until(*ann, [] { return global().mp_id == 2; }));
        bob = &join("Bob");
        ASSERT_TRUE(until_everywhere([] { return roster()[3].name == "Bob"; }));
        start_map();
    }

    /// The zombies' slots, as that machine knows them.
    template <class Zombie>
    static std::multiset<int> slots_on(Peer& peer) {
        peer.game();
        std::multiset<int> slots;
        for (const Zombie& zombie : each<Zombie>()) slots.insert(zombie.my_mp_id);
        return slots;
    }
};

TEST_F(Sessions, JoinersGetSlotsAndEveryoneLearnsTheirLooks) {
    open_game();
    Peer& guest = boot("Ann");
    guest.store("clothing", "hair", 3);
    global().pants_color = Colour::navy;
    global().perk_selected = Perk::steroids;
    set_skill_level(Skill::melee_fighter, 9);
    send_in(guest);
    ASSERT_TRUE(until(guest, [] { return global().mp_id == 2; }));
    Peer& namesake = join("Hana");
    ASSERT_TRUE(until(namesake, [] { return global().mp_id == 3; }));

    EXPECT_EQ(namesake.slot(2).hair, 3);
    EXPECT_EQ(namesake.slot(2).pants, Colour::navy);
    EXPECT_EQ(host->slot(2).perk, Perk::steroids);
    EXPECT_EQ(host->slot(2).melee, 9);
    start_map();
    EXPECT_TRUE(until_everywhere([] { return count_of<obj_ghost_player>() == 2; }, 1));
}

TEST_F(Sessions, TheMakersAreMarkedInTheLobbyAndOverTheirFigures) {
    open_game();
    Peer& maker = join("VYX");
    EXPECT_TRUE(until_shown(*host, "VYX | LVL: 1 (DEV)"));
    EXPECT_TRUE(host->shows("Hana | LVL: 1"));
    EXPECT_FALSE(host->shows("Hana | LVL: 1 (DEV)"));
    start_map();
    EXPECT_TRUE(until_shown(*host, "(P2|DEV) VYX"));
    EXPECT_TRUE(until_shown(maker, "(P1) Hana"));
}

TEST_F(Sessions, AFullGameSaysSoAndKeepsItsPlayers) {
    gather();
    Peer& last = join("Cy");
    ASSERT_TRUE(until(last, [] { return global().mp_id == 4; }));
    expect_ends_with(join("Dee"), "Server was full..", room_mp_lobby);
    EXPECT_FALSE(last.sees(dialog_open));
    EXPECT_EQ(host->slot(4).name, "Cy");
}

TEST_F(Sessions, ALeaversSlotIsSoonFreeAndANewcomerInheritsNothing) {
    arena.frames_per_second = 60;
    play();
    host->slot(2).kills = 7;
    host->slot(2).vote = 3;
    ann->set_money(900);
    host->slot(2).money = 900;
    host->slot(2).ready = true;
    ann->go_to(room_main_menu);
    ASSERT_TRUE(until(
        *bob, [] { return !ghost_player(2); }, 60));
    EXPECT_EQ(host->count<obj_ghost_player>(), 1);

    join("Cy");
    ASSERT_TRUE(until(*host, [] { return roster()[2].name == "Cy"; }));
    EXPECT_EQ(host->slot(2).kills, 0);
    EXPECT_EQ(host->slot(2).vote, 0);
    EXPECT_EQ(host->slot(2).money, 50);
    EXPECT_FALSE(host->slot(2).ready);
}

TEST_F(Sessions, ASilentJoinerIsDroppedAndToldWhenItWakes) {
    play();
    ann->frozen = true;
    step(530);
    EXPECT_TRUE(host->slot(2).taken());
    EXPECT_TRUE(until(
        *bob, [] { return !ghost_player(2); }, 90));
    ann->frozen = false;
    expect_ends_with(*ann, "(Error: CN138)", room_main_menu);
}

/// A connection of a joiner's game that reaches the relay only now, and what it hears.
struct LateLink final : Entity {
    Socket socket;
    std::vector<wire::Message> heard;

    void on_network(const NetEvent& event) override {
        if (event.socket != socket.id() || event.kind != NetEvent::Kind::data) return;
        if (auto packet = wire::decode(event.bytes)) heard.push_back(std::move(packet->message));
    }
    template <class M>
    const M* last() const {
        for (const wire::Message& message : heard | std::views::reverse) {
            if (const M* wanted = std::get_if<M>(&message)) return wanted;
        }
        return nullptr;
    }
};

TEST_F(Sessions, AJoinerDroppedWhileHisNewLinkWasHeldUpIsToldWhenHePlaysOn) {
    start_relay();
    play();
    ann->frozen = true;
    ASSERT_TRUE(until(
        *host, [] { return !roster()[2].taken(); }, 700));

    // Her game called the relay again while the link was stalled: the notice went down the old connection.
    bob->game();
    auto& late = create<LateLink>();
    late.socket = network().connect(target.address, net.tcp_port);
    ASSERT_TRUE(until([&] { return late.last<wire::SocketAssigned>(); }));
    const auto say = [&](wire::MessageRef message) {
        bob->game();
        network().send(late.socket.id(), wire::encode({.session = target.name}, message));
    };
    say(wire::JoinGame{.session = target.name, .name = "Ann"});
    step(10);
    EXPECT_FALSE(late.last<wire::ServerFull>());
    say(wire::PlayerState{{wire::PlayerPosition{.slot = 2, .x = 100, .y = 200}}});
    EXPECT_TRUE(until(
        [&] {
            const auto* notice = late.last<wire::ServerFull>();
            return notice && notice->name == "Ann";
        },
        30));
}

/// The host has dropped Ann while her game stood still. A new link under her name then says its first words:
/// a game of hers that joins anew, whatever it says first, or her old game, which only plays on.
struct FirstWords {
    bool through_relay;
    bool asks_to_join;
};

class ADroppedName : public Sessions, public testing::WithParamInterface<FirstWords> {};

TEST_P(ADroppedName, IsTakenBackByAJoinAndToldToTheOldGameAlone) {
    const FirstWords words = GetParam();
    if (words.through_relay) start_relay();
    play();
    ann->frozen = true;
    ASSERT_TRUE(until(
        *host, [] { return !roster()[2].taken(); }, 700));

    Peer& machine = words.through_relay ? *bob : *host;
    machine.game();
    auto& link = create<LateLink>();
    link.socket = network().connect(target.address, net.tcp_port);
    const std::string session = words.through_relay ? target.name : "(LAN) " + target.name;
    const auto say = [&](wire::MessageRef message) {
        machine.game();
        network().send(link.socket.id(), wire::encode({.session = session}, message));
        step(1);
    };
    if (words.through_relay) {
        ASSERT_TRUE(until([&] { return link.last<wire::SocketAssigned>(); }));
        say(wire::JoinGame{.session = target.name, .name = "Ann"});
    } else {
        step(20);
    }
    // As an older game does, the heartbeat comes a frame before the join request.
    say(wire::Heartbeat{"Ann", false});
    if (words.asks_to_join) say(request_of("Ann"));
    step(2 * 30);

    const auto* notice = link.last<wire::ServerFull>();
    const bool told = notice && notice->name == "Ann";
    EXPECT_EQ(told, !words.asks_to_join);
    EXPECT_EQ(host->slot(2).taken(), words.asks_to_join);
}

INSTANTIATE_TEST_SUITE_P(, ADroppedName,
                         testing::Values(FirstWords{false, true}, FirstWords{false, false},
                                         FirstWords{true, true}, FirstWords{true, false}),
                         [](const auto& words) {
                             return std::string(words.param.through_relay ? "Relay" : "Lan") +
                                    (words.param.asks_to_join ? "Join" : "OldGame");
                         });

TEST_F(Sessions, TheJoinersAreToldWhenTheHostLeaves) {
    play();
    host->go_to(room_main_menu);
    expect_ends_with(*ann, "Host ended the game", room_main_menu);
    EXPECT_TRUE(bob->shows("Host ended the game"));
    EXPECT_FALSE(host->sees(in_multiplayer));
}

TEST_F(Sessions, AHostThatComesBackHearsItsJoinersAgain) {
    play();
    // Past the time-out that stops the heartbeats; and then past the one that rebuilds the link.
    for (const int silence : {11 * 30, 17 * 30}) {
        host->frozen = true;
        step(silence);
        EXPECT_TRUE(ann->sees(host_is_lost));
        host->frozen = false;
        step(200);
        EXPECT_FALSE(ann->sees(host_is_lost));
        EXPECT_FALSE(ann->sees(session_connecting));
        EXPECT_LT(host->slot(2).counter, 2);
    }
}

TEST_F(Sessions, AHostThatStaysSilentIsGivenUp) {
    play();
    host->frozen = true;
    step(27 * 30);
    EXPECT_FALSE(ann->sees(dialog_open));
    expect_ends_with(*ann, "(Error: CS41)", room_main_menu, 90);
}

/// The waits are counted in seconds, however fast the frames run.
TEST_F(Sessions, AHostThatStaysSilentIsGivenUpAsLateAtSixtyFramesASecond) {
    arena.frames_per_second = 60;
    play();
    host->frozen = true;
    step(27 * 60);
    EXPECT_FALSE(ann->sees(dialog_open));
    expect_ends_with(*ann, "(Error: CS41)", room_main_menu, 2 * 90);
}

// Its game closes the link as it ends: there is nothing to wait for on either side.
TEST_F(Sessions, ALanHostThatIsGoneIsMissedAtOnce) {
    play();
    host->quit();
    host->frozen = true;
    expect_ends_with(*ann, "(Error: CA0)", room_main_menu, 10);
    EXPECT_TRUE(bob->shows("(Error: CA0)"));
}

TEST_F(Sessions, ALanJoinerWhoseGameIsKilledLeavesAtOnce) {
    play();
    ann->quit();
    ann->frozen = true;
    EXPECT_TRUE(until_shown(*bob, "Ann disconnected!", 40));
    EXPECT_FALSE(host->slot(2).taken());
    EXPECT_TRUE(until(
        *bob, [] { return !ghost_player(2); }, 60));
    EXPECT_FALSE(bob->sees(dialog_open));
}

/// Ann reaches the host or the relay through a link of her own, which the test breaks.
class AnnBehindALink : public Sessions {
protected:
    void gather_and_play() {
        ann_link = std::make_unique<FaultyLink>(net.tcp_port);
        open_game();
        gather_with_ann_through(static_cast<std::uint16_t>(ann_link->port()));
    }

    std::unique_ptr<FaultyLink> ann_link;
};

class BrokenLinks : public AnnBehindALink {
protected:
    void SetUp() override {
        start_relay();
        gather_and_play();
    }
};

TEST_F(BrokenLinks, AJoinerWhoseLinkResetsDialsAgainAndPlaysOn) {
    const auto ann_sees_the_zombies = [&] {
        return slots_on<obj_ghost_zombie>(*ann) == slots_on<obj_zombie>(*host);
    };
    const Vec2 spot = host->player().position();
    obj_zombie& doomed = dummy(spot, 50);
    ASSERT_TRUE(until(ann_sees_the_zombies, 10));

    // What the host does meanwhile never reaches her.
    ann_link->reset(300ms);
    doomed.hp = 0;
    dummy(spot, 50);
    EXPECT_TRUE(until(*ann, host_is_lost, 5));
    EXPECT_TRUE(until(
        *ann, [] { return !host_is_lost() && !session_connecting(); }, 20 * 30));
    EXPECT_GE(ann_link->connections(), 2);
    // Past the time when the failed heartbeats used to end it.
    step(6 * 30);
    EXPECT_FALSE(ann->sees(dialog_open));
    EXPECT_TRUE(ann->sees([] { return in_room(map_test); }));
    EXPECT_TRUE(host->slot(2).taken());
    EXPECT_LT(host->slot(2).counter, 2);
    EXPECT_EQ(bob->count<obj_ghost_player>(), 2);
    EXPECT_TRUE(ann_sees_the_zombies());
}

/// Passes a joiner's packets to the relay and back, a connection of its own for each of hers. Once asked, it
/// holds everything on the connection that next carries her ping, the close included: a link that stalls as
/// the ping has left.
struct PingTrap final : Entity {
    struct Pair {
        Socket near;  ///< From her game.
        Socket far;   ///< To the relay.
        bool stalled = false;
    };

    Socket listener;
    std::uint16_t relay_port = 0;
    bool stall_after_ping = false;
    std::vector<Pair> pairs;

    void on_create() override { persistent = true; }

    void on_network(const NetEvent& event) override {
        if (event.kind == NetEvent::Kind::accepted && event.listener == listener.id()) {
            pairs.push_back({Socket(network(), event.socket), network().connect("127.0.0.1", relay_port)});
            return;
        }
        for (Pair& pair : pairs) {
            const bool from_her = event.socket == pair.near.id();
            if (pair.stalled || (!from_her && event.socket != pair.far.id())) continue;
            if (event.kind == NetEvent::Kind::disconnected) {
                pair.near.close();
                pair.far.close();
            }
            if (event.kind != NetEvent::Kind::data) return;
            network().send((from_her ? pair.far : pair.near).id(), event.bytes);
            const auto packet = wire::decode(event.bytes);
            if (from_her && packet && std::holds_alternative<wire::RelayPing>(packet->message))
                pair.stalled = std::exchange(stall_after_ping, false);
            return;
        }
    }

    bool stalled() const { return std::ranges::any_of(pairs, &Pair::stalled); }
};

/// The pings that went down the stalled link are never answered, and what the host said meanwhile is lost;
/// but the relay has let her in again.
TEST_F(Sessions, AJoinerWhoseLinkStallsAsHisPingLeavesPlaysOnOnceHisGameCallsAgain) {
    start_relay();
    open_game();
    host->game();
    auto& trap = create<PingTrap>();
    trap.relay_port = net.tcp_port;
    const std::uint16_t trap_port = free_port();
    trap.listener = network().listen(trap_port, 4);
    gather_with_ann_through(trap_port);

    const Vec2 spot = host->player().position();
    obj_zombie& doomed = dummy(spot, 50);
    trap.stall_after_ping = true;
    ASSERT_TRUE(until([&] { return trap.stalled(); }, 6 * 30));
    // What the host does meanwhile goes down the stalled link.
    doomed.hp = 0;
    dummy(spot, 50);
    // At 15 s of silence her game builds the link anew, short of the 20 s that the host waits for her.
    EXPECT_TRUE(until(*ann, host_is_lost, 8 * 30));
    EXPECT_TRUE(until(
        *ann, [] { return !host_is_lost() && !session_connecting(); }, 18 * 30));
    // Past her next two pings.
    step(11 * 30);
    EXPECT_FALSE(ann->sees(dialog_open)) << testing::PrintToString(ann->texts());
    EXPECT_TRUE(host->slot(2).taken());
    EXPECT_LT(host->slot(2).counter, 2);
    EXPECT_EQ(slots_on<obj_ghost_zombie>(*ann), slots_on<obj_zombie>(*host));
}

/// The host gives Ann up while her link stalls, and a newcomer takes her slot before it carries again: her
/// game must not play on where nobody sees her.
TEST_F(BrokenLinks, AJoinerWhoseSlotWasGivenToANewcomerIsToldOnHerReturn) {
    ann_link->stall(1h);  // However slowly the frames run.
    ASSERT_TRUE(until_shown(*host, "Ann disconnected!", 25 * 30));
    Peer& eve = join("Eve");
    ASSERT_TRUE(until(
        eve, [] { return global().mp_id == 2 && in_room(map_test); }, 5 * 30));
    EXPECT_FALSE(ann->sees(dialog_open));
    ann_link->stall(0ms);
    EXPECT_TRUE(until_shown(*ann, "(Error: CN138)", 3 * 30)) << testing::PrintToString(ann->texts());
    EXPECT_EQ(host->slot(2).name, "Eve");
    EXPECT_FALSE(eve.sees(dialog_open));
}

TEST_F(BrokenLinks, AJoinerWhoseLinkStaysDownGivesUpWhenTheLadderEnds) {
    ann_link->reset(1h);  // However slowly the frames run.
    step(25 * 30);
    EXPECT_FALSE(ann->sees(dialog_open));
    EXPECT_TRUE(ann->sees(host_is_lost));
    expect_ends_with(*ann, "(Error: CA0)", room_main_menu, 5 * 30);
}

TEST_F(Sessions, EachFailureToStartIsShownUntilItIsRead) {
    expect_ends_with(join("Ann"), "Error - can not connect to server!!", room_mp_lobby);

    open_game();
    Peer& rival = boot("Bob");
    EXPECT_FALSE(start_hosting(target));
    expect_ends_with(rival, "Cannot create server", room_mp_lobby);
}

TEST_F(Sessions, ASessionWithoutALobbySaysSoOnce) {
    Peer& lost = boot("Hana");
    destroy_all<obj_mp_lobby>();
    ASSERT_TRUE(start_hosting(target));
    expect_ends_with(lost, "ERROR! Something unexpected happened!", room_mp_lobby);
}

TEST_F(Sessions, ALanHostBroadcastsItsWholeName) {
    target.name = "ÄäÖöÅåÄäÖöÅåÄäÖöÅåÄä";
    open_game();
    const Socket ear = network().receive_broadcasts(net.udp_port);
    struct Listener : Entity {
        std::optional<std::string> heard;
        void on_network(const NetEvent& event) override { heard = wire::decode_discovery(event.bytes); }
    };
    const auto& listener = create<Listener>();
    ASSERT_TRUE(until([&] { return listener.heard.has_value(); }));
    EXPECT_EQ(listener.heard, "(LAN) " + target.name);
}

TEST_F(Sessions, ALanGuestCanActOnlyForItself) {
    gather();
    const Socket intruder = raw_connection();
    send_raw(intruder, wire::PeerDropped{"Hana"}, std::string(wire::relay_tag));
    send_raw(intruder, request_of("Ann"));
    send_raw(intruder, wire::ReadyToggle{2, true});
    send_raw(intruder, request_of("NULL"));
    send_raw(intruder, wire::JoinRequest{.name = "Eve", .version = "0.73"});
    EXPECT_FALSE(host->slot(4).taken());

    send_raw(intruder, request_of("Eve"));
    send_raw(intruder, wire::MapVoteCast{3, 5});
    send_raw(intruder, wire::MapVoteCast{4, 6});
    send_raw(intruder, wire::MapVoteCast{4, 2}, "Another game");
    send_raw(intruder, wire::PlayerLeave{3});
    step(40);
    EXPECT_FALSE(host->slot(2).ready);
    EXPECT_EQ(host->slot(3).name, "Bob");
    EXPECT_EQ(host->slot(3).vote, 0);
    EXPECT_EQ(host->slot(4).vote, 6);
    EXPECT_TRUE(until_everywhere([] { return !dialog_open(); }, 0));
}

TEST_F(Sessions, ASlotMovesToANewConnectionOnceTheOldOneIsSilent) {
    gather();
    expect_ends_with(join("Ann"), "Server was full..", room_mp_lobby);
    ann->frozen = true;
    step(160);
    Peer& returned = join("Ann");
    ASSERT_TRUE(until(returned, [] { return global().mp_id == 2; }));
    step(10);
    returned.game();
    announce(wire::ReadyToggle{2, true});
    EXPECT_TRUE(until(*bob, [] { return roster()[2].ready; }));
}

/// Ann's game has dialled the LAN host anew while her old link stalled, and the old link's close comes
/// through only now: just after her new link's first heartbeat, or just before it.
class LanRelinks : public AnnBehindALink, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { gather_and_play(); }
};

TEST_P(LanRelinks, TheNewLinkTakesTheSlotOverAndIsToldTheMap) {
    const bool heartbeat_first = GetParam();
    ann->frozen = true;
    host->game();
    auto& relinked = create<LateLink>();
    relinked.socket = raw_connection();
    const auto beat = [&] { send_raw(relinked.socket, wire::Heartbeat{"Ann", false}); };

    if (heartbeat_first) beat();
    ann_link->reset();
    step(3);
    if (!heartbeat_first) beat();
    EXPECT_TRUE(until(
        [&] {
            const auto* world = relinked.last<wire::WorldAnswer>();
            return world && world->slot.value == 2;
        },
        10));
    step(40);
    EXPECT_EQ(host->slot(2).name, "Ann");
    EXPECT_FALSE(bob->shows("Ann disconnected!"));
    EXPECT_EQ(bob->count<obj_ghost_player>(), 2);
}

INSTANTIATE_TEST_SUITE_P(, LanRelinks, testing::Bool(),
                         [](const auto& order) { return order.param ? "HeartbeatFirst" : "CloseFirst"; });

TEST_F(Sessions, TheRelayChecksThePasswordAndCarriesAGame) {
    start_relay();
    target.password = "s3cret!";
    play();
    EXPECT_TRUE(until_everywhere([] { return count_of<obj_ghost_player>() == 2; }, 1));

    target.password = "guess";
    expect_ends_with(join("Eve"), "Wrong password!", room_mp_lobby);
    host->go_to(room_main_menu);
    expect_ends_with(*bob, "Host ended the game", room_main_menu);
}

/// The relay has gone: the host calls it again and again, then gives up.
TEST_F(Sessions, AHostGivesUpARelayThatIsGone) {
    start_relay();
    open_game();
    step(700);
    EXPECT_FALSE(host->sees(dialog_open));
    relay.reset();
    expect_ends_with(*host, "Error! Lost connection to server", room_mp_lobby, 800);
}

/// The host reaches the relay through a link of its own, which the test stalls; its joiners reach it
/// straight. The relay holds a silent link for 30 s, and the host's game rides out each stall on it, well
/// past its own ping patience and the calls back that it makes beside it. Each stall begins four and a half
/// seconds after a ping, when the longest time since an answer has passed. While its own link is away, the
/// host holds its joiners' slots, however long it has not heard them.
TEST_F(Sessions, AHostWhoseLinkStallsPlaysOnWithEveryone) {
    start_relay();
    FaultyLink link(net.tcp_port);
    const std::uint16_t relay_port = std::exchange(net.tcp_port, static_cast<std::uint16_t>(link.port()));
    host = &boot("Hana");
    ASSERT_TRUE(start_hosting(target));
    find<obj_mp_lobby>()->phase = LobbyPhase::waiting_room;
    ASSERT_TRUE(until(*host, [] { return !session_connecting(); }));
    // The first ping goes out a sixth of a second after the relay let the game in, and the rest every 5 s.
    const ClockTime first_ping = host->sees(clock_now) + ClockTime(1.0 / 6);
    net.tcp_port = relay_port;
    ann = &join("Ann");
    ASSERT_TRUE(until(*ann, [] { return global().mp_id == 2; }));
    bob = &join("Bob");
    ASSERT_TRUE(until_everywhere([] { return roster()[3].name == "Bob"; }));
    start_map();

    const auto clock_of = [](Peer& peer) { return peer.sees(clock_now); };
    for (const auto stall : {16s, 17s, 19s, 22s}) {
        const ClockTime since_ping = ClockTime(std::fmod((clock_of(*host) - first_ping).count(), 5.0));
        const ClockTime begin = clock_of(*host) - since_ping + 4.5s + (since_ping > 4.5s ? 5s : 0s);
        ASSERT_TRUE(until([&] { return clock_of(*host) >= begin; }, 11 * 30));
        link.stall(1h);
        ASSERT_TRUE(until([&] { return clock_of(*host) >= begin + stall; }, 2 * 30 * 30));
        EXPECT_FALSE(host->sees(dialog_open)) << stall.count() << " s";
        EXPECT_TRUE(ann->sees(host_is_lost));
        link.stall(0s);
        const auto together = [&] {
            return !host->sees(session_connecting) && std::ranges::all_of(peers, [](Peer& peer) {
                return !peer.sees(host_is_lost) && !peer.sees(session_connecting) && !peer.sees(dialog_open);
            });
        };
        EXPECT_TRUE(until(together, 5 * 30))
            << stall.count() << " s: " << testing::PrintToString(host->texts());
        EXPECT_TRUE(host->slot(2).taken() && host->slot(3).taken());
        EXPECT_TRUE(until(
            *host, [] { return roster()[2].counter < 1 && roster()[3].counter < 1; }, 3 * 30));
    }
}

/// How the host's link to the relay is lost, and how long on its own clock its game lasts after that.
struct LostRelay {
    std::string_view name;
    bool silent;                    ///< Its link stalls for good; else it resets, and every call is refused.
    std::optional<double> reached;  ///< The frames a second that the host reaches, of the room's 60.
    ClockTime earliest, latest;     ///< From the fault to the host's message.
};

class AHostThatLosesItsRelay : public Sessions, public testing::WithParamInterface<LostRelay> {};

/// A link that breaks is called back for as long as the relay keeps the game. One that stays open while
/// nothing comes back is called back beside, and listened to until the relay would let it go: the ping that
/// went last may have been answered up to a ping period before the link fell silent.
TEST_P(AHostThatLosesItsRelay, GivesItsGameUpWhenTheRelayWouldHaveEndedIt) {
    const LostRelay& lost = GetParam();
    start_relay();
    FaultyLink link(net.tcp_port);
    net.tcp_port = static_cast<std::uint16_t>(link.port());
    open_game();
    host->game();
    room().speed = 60;
    host->slow_to(lost.reached);
    step(200);
    EXPECT_FALSE(host->sees(dialog_open));
    const ClockTime fault = host->sees(clock_now);
    if (lost.silent) {
        link.stall(1h);  // However slowly the frames run.
    } else {
        link.reset(1h);
    }
    ASSERT_TRUE(until_shown(*host, "Error! Lost connection to server", 60 * 60));
    const ClockTime took = host->sees(clock_now) - fault;
    EXPECT_GE(took, lost.earliest);
    EXPECT_LE(took, lost.latest);
    if (lost.silent) EXPECT_GT(link.connections(), 1) << "it called back";
    expect_ends_with(*host, "Error! Lost connection to server", room_mp_lobby, 1);
}

constexpr ClockTime silent_earliest = wire::timing::host_hears_silent_link - wire::timing::ping_period - 0.5s;
constexpr ClockTime silent_latest = wire::timing::host_hears_silent_link + 0.5s;
constexpr ClockTime broken_earliest = wire::timing::host_calls_back - 0.5s;
constexpr ClockTime broken_latest = wire::timing::host_calls_back + 0.7s;

INSTANTIATE_TEST_SUITE_P(
    , AHostThatLosesItsRelay,
    testing::Values(LostRelay{"Stall", true, std::nullopt, silent_earliest, silent_latest},
                    LostRelay{"StallAtHalfRate", true, 30, silent_earliest, silent_latest},
                    LostRelay{"Reset", false, std::nullopt, broken_earliest, broken_latest},
                    LostRelay{"ResetAtHalfRate", false, 30, broken_earliest, broken_latest}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sessions, AHostGivesUpARelayThatNeverLetsItIn) {
    target.transport = Transport::relay;
    host = &boot("Hana");
    const Socket mute_relay = network().listen(net.tcp_port, 8);
    start_hosting(target);
    step(5 * 95);
    EXPECT_TRUE(host->sees(session_connecting));
    expect_ends_with(*host, "Connection error occured.", room_mp_lobby, 120);
}

TEST_F(Sessions, AJoinerThatTheRelayNeverLetsInGivesUp) {
    target.transport = Transport::relay;
    Peer& joiner = boot("Ann");
    const Socket mute_relay = network().listen(net.tcp_port, 8);
    send_in(joiner);
    step(20 * 30);
    EXPECT_TRUE(joiner.sees(session_connecting));
    EXPECT_FALSE(joiner.sees(dialog_open));
    expect_ends_with(joiner, "(Error: CS41)", room_mp_lobby);
}

}  // namespace
}  // namespace vyx
