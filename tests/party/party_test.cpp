// Real game processes play together over real sockets. They take their frames in turns of a few, so that
// game time runs alike for all, however busy the machine is.
// docs/playtest.md has the switches.

#include <chrono>
#include <cstdlib>
#include <deque>
#include <list>
#include <map>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "party/faulty_link.hpp"
#include "party/player_process.hpp"
#include "server/harness.hpp"
#include "support/ports.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

enum class Path { lan, relay };

constexpr int frames_per_turn = 2;
constexpr int minute = 30 * 60;  ///< In frames.

/// A player's machine, when it is not his only one or does not keep up with its setting.
struct Machine {
    std::string link;            ///< Whose link it has, by default its player's.
    int frames_per_second = 30;  ///< As its settings ask.
    int reached_fps = 0;         ///< Fewer, as it reaches only these.
};

class Party : public server::ServerProcess, public testing::WithParamInterface<Path> {
protected:
    using Condition = std::function<bool(PlayerProcess&)>;

    void SetUp() override {
        if (online()) start({"--relay", "127.0.0.1", "--relay-port", "0"});
        tcp_port = online() ? relay_port : free_port();
    }

    static bool online() { return GetParam() == Path::relay; }

    std::vector<std::reference_wrapper<PlayerProcess>> present() {
        std::vector<std::reference_wrapper<PlayerProcess>> found;
        for (PlayerProcess& player : players) {
            if (player.alive() && !player.away) found.emplace_back(player);
        }
        return found;
    }

    // Time

    /// A turn takes no less than this on the clock. An idle machine would play hundreds of times faster
    /// than the clock, and then a relay that a loaded machine holds up for a tenth of a second would be
    /// silent for half a minute of play, past every patience of the game.
    static constexpr auto shortest_turn = std::chrono::microseconds(1'000'000 * frames_per_turn / 30 / 20);

    void take_turn() {
        const auto start = std::chrono::steady_clock::now();
        for (PlayerProcess& player : present()) {
            player.frames_owed += frames_per_turn * player.frame_rate / 30.0;
            const int frames = static_cast<int>(player.frames_owed);
            player.frames_owed -= frames;
            player.begin(fmt::format("step {}", frames));
        }
        for (PlayerProcess& player : present()) player.finish();
        std::this_thread::sleep_until(start + shortest_turn);
    }

    void pass(int frames) {
        for (; frames > 0; frames -= frames_per_turn) take_turn();
    }

    void tell_all(std::string_view commands) {
        for (PlayerProcess& player : present()) player.run(commands);
    }

    /// Turns run as fast as the games can take them, but the links and the relay carry their news by the
    /// clock: a relay that a loaded machine leaves waiting for a third of a second would cost seconds of
    /// play. What needs their news in the game's own time is waited for with the frames paced by the clock.
    void play_by_the_clock(bool on) {
        tell_all(on ? "realtime on" : "realtime off");
        by_the_clock = on;
    }

    /// Paces the frames by the clock while it lives, unless they already are.
    class ClockPace {
    public:
        explicit ClockPace(Party& party) : party_(party), was_(party.by_the_clock) {
            if (!was_) party_.play_by_the_clock(true);
        }
        ~ClockPace() {
            if (!was_) party_.play_by_the_clock(false);
        }
        ClockPace(const ClockPace&) = delete;
        ClockPace& operator=(const ClockPace&) = delete;

    private:
        Party& party_;
        bool was_;
    };

    void wait_until(std::string_view what, const std::function<bool()>& holds, int frames = minute) {
        for (; !holds(); frames -= frames_per_turn) {
            if (frames <= 0)
                throw std::runtime_error(fmt::format("never came about: {}\n{}", what, survey()));
            take_turn();
        }
    }

    void wait_for_all(std::string_view what, const Condition& holds, int frames = minute) {
        wait_until(
            what, [&] { return std::ranges::all_of(present(), holds); }, frames);
    }

    void wait_for_text(PlayerProcess& player, std::string_view text) {
        wait_until(text, [&] { return player.shows(text); });
    }

    void wait_until_all_show(std::string_view text) {
        wait_for_all(text, [&](PlayerProcess& player) { return player.shows(text); });
    }

    /// For what shows for a moment only, such as a count: each machine runs its own, and a slow link can put
    /// one a count behind the others.
    void wait_until_each_has_shown(std::string_view text) {
        std::set<const PlayerProcess*> seen;
        wait_until(text, [&] {
            for (PlayerProcess& player : present()) {
                if (player.shows(text)) seen.insert(&player);
            }
            return std::ranges::all_of(present(),
                                       [&](PlayerProcess& player) { return seen.contains(&player); });
        });
    }

    void wait_until_all_are_in(std::string_view room, int frames = minute) {
        wait_for_all(
            room, [&](PlayerProcess& player) { return player.room == room; }, frames);
    }

    std::string survey() {
        take_pictures("failure");
        std::string report;
        for (PlayerProcess& player : present()) {
            report += fmt::format("{} in {}, round {}, {} doors, {} zombies: {}\n", player.name, player.room,
                                  player.round(), player.count("obj_door"), zombies_of(player),
                                  fmt::join(player.run("texts"), " / "));
        }
        // Only the host's zombies are real.
        PlayerProcess& first = players.front();
        if (!first.alive()) return report;
        report += fmt::format("{}'s players: {}\n{}'s zombies: {}\n", first.name,
                              fmt::join(first.run("entities obj_player"), " / "), first.name,
                              fmt::join(first.run("entities obj_zombie"), " / "));
        return report;
    }

    void take_pictures(std::string_view moment) {
        const char* folder = std::getenv("VYX_PARTY_PICTURES");
        if (!folder) return;
        for (PlayerProcess& player : present())
            player.run(fmt::format("screenshot {}/{}-{}-{}.png", folder, online() ? "relay" : "lan", moment,
                                   player.name));
    }

    // The lobby

    /// Each player but a LAN host reaches the relay or the host through a link of his own.
    int port_of(const std::string& machine) {
        if (!online() && players.size() == 1) return tcp_port;
        return links.try_emplace(machine, tcp_port).first->second.port();
    }

    FaultyLink& link_of(const PlayerProcess& player) { return links.at(player.name); }

    /// At the frame rate that its settings ask for, or below it.
    PlayerProcess& enter_lobby(const std::string& name, const Machine& machine = {}) {
        PlayerProcess& player = players.emplace_back(name);
        player.run(
            fmt::format("seed {}\nports {} {}\n{}\ngoto room_main_menu\nini data.dat rank name {}\n"
                        "ini data.dat settings fps_lock {}\nini data.dat clothing hair {}\n"
                        "ini data.dat clothing torso {}\nrestart\n{}\n{}\ngoto room_mp_lobby\nstep 30",
                        players.size(), port_of(machine.link.empty() ? name : machine.link), udp_port,
                        online() ? fmt::format("service http://127.0.0.1:{}", port) : "", name,
                        machine.frames_per_second, 3 * players.size(), 2 * players.size(),
                        machine.reached_fps ? fmt::format("slow {}", machine.reached_fps) : "",
                        online() ? "online" : ""));
        if (machine.reached_fps) player.frame_rate = machine.reached_fps;
        if (!online()) player.run("expect text \"You need to be logged in\"\nkey tap Backspace\nstep 8");
        if (by_the_clock) player.run("realtime on");
        return player;
    }

    static void click(PlayerProcess& player, std::string_view text) {
        player.run(fmt::format("click \"{}\"\nstep 2", text));
    }

    static void type(PlayerProcess& player, std::string_view text) {
        player.run(fmt::format("type \"{}\"\nkey tap Return\nstep 6", text));
    }

    PlayerProcess& host(const std::string& name, int frames_per_second = 30) {
        PlayerProcess& player = enter_lobby(name, {.frames_per_second = frames_per_second});
        if (online()) {
            click(player, "Password: ");
            type(player, "brains");
            wait_for_text(player, "No available games found");
        } else {
            click(player, "LAN ");
        }
        click(player, "HOST");
        wait_until("the game is open",
                   [&] { return player.shows(name + " | LVL") && !player.shows("Connecting"); });
        return player;
    }

    std::string game_name() const { return players.front().name + " server"; }

    void knock(PlayerProcess& player, std::string_view password = "brains") {
        wait_until("the game is picked", [&] {
            if (player.shows(game_name())) click(player, game_name());
            return player.shows("Enter password") || !player.shows("Select server");
        });
        if (online()) type(player, password);
    }

    PlayerProcess& join(const std::string& name, const Machine& machine = {}) {
        PlayerProcess& player = enter_lobby(name, machine);
        knock(player);
        wait_until_all_show(name + " | LVL");
        wait_for_text(player, players.front().name + " | LVL");
        return player;
    }

    void start_game(std::string_view map, std::string_view room) {
        pass(10);
        for (PlayerProcess& player : present()) click(player, player.name + " | LVL");
        wait_until_each_has_shown("Level vote starts in 2..");
        take_pictures("ready");
        wait_until_all_show("RANDOM");
        for (PlayerProcess& player : present()) click(player, &player == &players.front() ? "HOMERUN" : map);
        wait_until_each_has_shown("Game starts in ");
        take_pictures("vote");
        wait_until_all_are_in(room);
        wait_until_all_see_each_other();
    }

    // The game

    int zombies_of(PlayerProcess& player) {
        return player.count("obj_zombie") + player.count("obj_tank") + player.count("obj_ghost_zombie");
    }

    void wait_until_all_see_each_other() {
        const auto others = std::ssize(present()) - 1;
        wait_for_all("a ghost for each other player",
                     [&](PlayerProcess& player) { return player.count("obj_ghost_player") == others; });
    }

    bool agrees_with_host(PlayerProcess& player) {
        PlayerProcess& first = players.front();
        return player.round() == first.round() && player.count("obj_door") == first.count("obj_door") &&
               zombies_of(player) == zombies_of(first);
    }

    /// Round news goes out every two seconds, and a zombie's birth or death takes a moment to cross the
    /// links.
    void wait_for_agreement() {
        const Condition agrees = [&](PlayerProcess& player) { return agrees_with_host(player); };
        if (std::ranges::all_of(present(), agrees)) return;
        const ClockPace pace(*this);
        wait_for_all("agreement", agrees, 5 * 30);
    }

    /// How long it took to mend a fault, in the players' time and on the clock.
    struct Recovery {
        double game_seconds = 0;
        double wall_seconds = 0;
    };

    Recovery time_until(std::string_view what, const std::function<bool()>& holds, int frames) {
        const auto start = std::chrono::steady_clock::now();
        int passed = 0;
        wait_until(
            what,
            [&] {
                if (holds()) return true;
                passed += frames_per_turn;
                return false;
            },
            frames);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        return {.game_seconds = passed / 30.0, .wall_seconds = wall.count()};
    }

    void report(std::string_view what, const Recovery& recovery) {
        fmt::print("{}: {:.1f} s of play, {:.1f} s on the clock\n", what, recovery.game_seconds,
                   recovery.wall_seconds);
        RecordProperty(std::string(what), fmt::format("{:.1f}", recovery.game_seconds));
    }

    void play_until_round(int number) {
        tell_all("invulnerable on\nautopilot on");
        for (int frames = 0; players.front().round() < number; frames += 60) {
            if (frames > 30 * minute) throw std::runtime_error("the rounds stand still\n" + survey());
            pass(60);
            wait_for_agreement();
        }
    }

    void chat(PlayerProcess& player, std::string_view words) {
        if (player.room.starts_with("map_")) player.run("autopilot off\nkey tap T");
        type(player, words);
        wait_until_all_show(fmt::format("{}: {}", player.name, words));
    }

    /// A device of the inventory, by its stock and its place in the inventory's grid.
    struct Device {
        std::string_view stock;
        std::string_view grid_spot;
        std::string_view type;
    };
    static constexpr Device turret{"item3", "524 300", "turret"};
    static constexpr Device barricade{"item6", "800 300", "barricade"};

    void set_up(PlayerProcess& owner, const Device& device) {
        owner.run(
            fmt::format("autopilot off\nini data.dat accessories {} 1\nkey tap I\nstep 12\n"
                        "mouse {}\nstep 1\nbutton tap left\nstep 10\nkey tap E",
                        device.stock, device.grid_spot));
        wait_for_all(device.type, [&](PlayerProcess& player) {
            return player.count(fmt::format("obj_{}{}", &player == &owner ? "" : "ghost_", device.type)) == 1;
        });
    }

    void wait_until_none_see(std::string_view type) {
        wait_for_all(fmt::format("no {}", type),
                     [&](PlayerProcess& player) { return player.count(type) == 0; });
    }

    /// Everyone stands on one spot, so that the zombies find the one who can be hurt.
    void revive(PlayerProcess& victim, PlayerProcess& medic, PlayerProcess& witness, std::string_view spot) {
        constexpr std::string_view offer = "E- to revive";
        tell_all(fmt::format("autopilot off\nmove obj_player {}", spot));
        victim.run("invulnerable off");
        wait_until(
            "a player is down", [&] { return medic.shows(offer) && witness.shows(offer); }, 2 * minute);
        take_pictures("down");
        medic.run("key tap E");
        // The medic's tap and the news of the revive each cross slow links on their way.
        wait_until(
            "the revive", [&] { return !witness.shows(offer); }, 6 * 30);
        victim.run("invulnerable on");
    }

    /// The first door goes on sale in round 5.
    void buy_door(PlayerProcess& buyer) {
        PlayerProcess& first = players.front();
        const int doors = first.count("obj_door");
        if (first.round() < 5) first.run("round 5");
        buyer.run("money 5000");
        tell_all("autopilot on");
        wait_until(
            "a door opens", [&] { return first.count("obj_door") < doors; }, 5 * minute);
        wait_for_agreement();
    }

    /// They stand still where they began, for there the zombies have a way to them: the autopilot may have
    /// taken them where only a jump leads.
    void fall_and_return(std::string_view spot) {
        tell_all(fmt::format("autopilot off\nmove obj_player {}\ninvulnerable off", spot));
        wait_until(
            "the countdown", [&] { return players.front().shows("Going back to lobby in 8"); }, 10 * minute);
        take_pictures("end");
        wait_until_all_are_in("room_mp_lobby");
        wait_until_all_show(players.back().name + " | LVL");
    }

    void leave_as_host() {
        players.front().run(
            "key tap Escape\nmouse 1024 656\nstep 1\nbutton tap left\nstep 5\n"
            "mouse 520 450\nstep 1\nbutton tap left\nstep 2\nexpect room room_main_menu");
        for (PlayerProcess& joiner : present()) {
            if (&joiner == &players.front()) continue;
            wait_for_text(joiner, "Host ended the game");
            joiner.run("key tap Backspace");
        }
        wait_until_all_are_in("room_main_menu");
        wait_for_all("no lobby", [](PlayerProcess& player) { return player.count("obj_mp_lobby") == 0; });
    }

    std::map<std::string, FaultyLink> links;  ///< By player. They outlive the players.
    std::list<PlayerProcess> players;
    int tcp_port = 0;
    const int udp_port = free_port();
    bool by_the_clock = std::getenv("VYX_PARTY_REALTIME") != nullptr;  ///< Every player's frames are.
};

TEST_P(Party, FourPlayersMeetFightAndPart) {
    const char* rounds = std::getenv("VYX_PARTY_ROUNDS");

    PlayerProcess& ann = host("Ann");
    PlayerProcess& bob = join("Bob");
    PlayerProcess& cyd = join("Cyd");
    PlayerProcess& dee = join("Dee");
    chat(bob, "hospital?");
    chat(ann, "fine by me");

    // A LAN host calls out from its lobby only, so the latecomer looks now, and waits in the player room.
    PlayerProcess& eve = enter_lobby("Eve");
    if (!online()) wait_for_text(eve, game_name());
    eve.run("goto room_player");
    eve.away = true;

    start_game("ABANDONED HOSPITAL", "map_test");
    const std::string start_spot = ann.place_of("obj_player");
    play_until_round((rounds ? std::atoi(rounds) : 2) + 1);
    take_pictures("fight");
    chat(cyd, "cover me");
    revive(cyd, bob, dee, start_spot);
    set_up(bob, turret);
    set_up(dee, barricade);
    take_pictures("devices");
    buy_door(bob);

    dee.kill();
    wait_until_all_show("Dee disconnected!");
    wait_until_all_see_each_other();
    wait_until_none_see("obj_ghost_barricade");

    eve.away = false;
    eve.run("goto room_mp_lobby\nstep 6");
    knock(eve);
    wait_until_all_are_in("map_test");
    wait_until_all_see_each_other();
    play_until_round(ann.round() + 1);
    take_pictures("late");

    fall_and_return(start_spot);
    start_game("RED SNOW", "map_city");
    leave_as_host();
}

/// About 120 ms there and back, give or take a quarter.
constexpr auto slow_way = 60ms;
constexpr auto slow_jitter = 15ms;

/// One player's link to the relay breaks in play.
class OverTheInternet : public Party {
protected:
    struct InRoundTwo {
        PlayerProcess& ann;  ///< The host.
        PlayerProcess& bob;
    };

    /// Ann hosts, Bob and Cyd join, and the three play into round 2.
    InRoundTwo gather_into_round_two(int hosts_frames_per_second = 30) {
        PlayerProcess& ann = host("Ann", hosts_frames_per_second);
        PlayerProcess& bob = join("Bob");
        join("Cyd");
        start_game("ABANDONED HOSPITAL", "map_test");
        play_until_round(2);
        return {ann, bob};
    }

    /// The host's link resets and refuses it for three seconds, and may come back from a new address. The
    /// host calls again every second, and its joiners hear from it again on its next call after the refusal,
    /// with the proof that the relay gave it, whether or not the relay saw the reset: a joiner who was sent
    /// away would stay away. Set to 60 frames a second, the host reaches only 30 while `at_half_rate`.
    InRoundTwo gather_into_round_two_with_a_host(bool at_half_rate) {
        const InRoundTwo game = gather_into_round_two(at_half_rate ? 60 : 30);
        if (at_half_rate) game.ann.run("slow 30");
        return game;
    }

    void ride_out_a_reset_of_the_hosts_link(FaultyLink::Ends ends, std::string_view fault,
                                            bool at_half_rate = false, const std::string& new_address = "") {
        const bool relay_saw_it = ends != FaultyLink::Ends::game_only;
        const bool host_saw_it = ends != FaultyLink::Ends::far_only;
        const InRoundTwo game = gather_into_round_two_with_a_host(at_half_rate);
        PlayerProcess& ann = game.ann;
        PlayerProcess& bob = game.bob;
        FaultyLink& link = link_of(ann);

        play_by_the_clock(true);
        if (!new_address.empty()) link.call_from(new_address);
        link.reset(3s, ends);
        // Said while it is away, this must reach everyone once it is back. A host that cannot tell that its
        // link is gone says it down the dead link until it finds out, and it is lost there.
        const std::string said = host_saw_it ? "Ann: back" : "";
        if (host_saw_it) {
            ann.run("autopilot off\nkey tap T");
            type(ann, "back");
        }
        bool sent_away = false;
        const Recovery recovery = time_until(
            "everyone plays together again and has heard the host",
            [&] {
                sent_away = sent_away || std::ranges::any_of(present(), [](PlayerProcess& player) {
                                return player.shows("Disconnected from server");
                            });
                return (relay_saw_it ? link.connections() == 2 : link.connections() >= 2) &&
                       link.open_connections() == 1 &&
                       std::ranges::all_of(present(), [&](PlayerProcess& player) {
                           return player.shows(said) && !player.shows("Lost connection to Host") &&
                                  agrees_with_host(player);
                       });
            },
            // The host calls again every second, and takes its link for silent after eight.
            (relay_saw_it && host_saw_it ? 3 : 9) * 30 + 2 * 30);
        report(fmt::format("back together after {}", fault), recovery);
        take_pictures("back");
        EXPECT_FALSE(sent_away);
        play_by_the_clock(false);
        chat(bob, "welcome back");
        wait_until_all_see_each_other();
        wait_for_agreement();
    }

    void ride_out_stalls_of_the_hosts_link(std::initializer_list<std::chrono::seconds> stalls,
                                           bool at_half_rate);
};

TEST_P(OverTheInternet, AHostWhoseLinkResetsForThreeSecondsPlaysOnWithEveryone) {
    ride_out_a_reset_of_the_hosts_link(FaultyLink::Ends::both, "the host's reset");
}

/// The relay still takes the host's old connection for alive, and lets the host's new call take it over.
TEST_P(OverTheInternet, AHostWhoseRouterRestartsUnseenByTheRelayPlaysOnWithEveryone) {
    ride_out_a_reset_of_the_hosts_link(FaultyLink::Ends::game_only, "the host's router restart");
}

/// A router's restart may bring its home a new address, and a machine whose link over one family of
/// addresses fails calls over the other: the host's game comes back all the same.
TEST_P(OverTheInternet, AHostThatComesBackFromANewAddressPlaysOnWithEveryone) {
    ride_out_a_reset_of_the_hosts_link(FaultyLink::Ends::both, "the host's reset and new address", false,
                                       "127.0.0.2");
}

/// The relay has let the host's link go, and the host's end of it stays open and hears nothing more: its game
/// takes the silence for a lost link, and calls back while the relay keeps the game.
TEST_P(OverTheInternet, AHostWhoseLinkBreaksOnlyAtTheRelaysEndPlaysOnWithEveryone) {
    ride_out_a_reset_of_the_hosts_link(FaultyLink::Ends::far_only, "a break at the relay's end");
}

TEST_P(OverTheInternet, AHostAtHalfItsFrameRateWhoseLinkBreaksOnlyAtTheRelaysEndPlaysOnWithEveryone) {
    ride_out_a_reset_of_the_hosts_link(FaultyLink::Ends::far_only, "a break at the relay's end at half rate",
                                       true);
}

/// The relay holds a silent link for 30 seconds, and the host rides out each stall on it: past its own ping
/// patience, past the calls back that its game makes beside it, and past a joiner's ladder rebuilding his
/// link.
void OverTheInternet::ride_out_stalls_of_the_hosts_link(std::initializer_list<std::chrono::seconds> stalls,
                                                        bool at_half_rate) {
    const InRoundTwo game = gather_into_round_two_with_a_host(at_half_rate);
    PlayerProcess& ann = game.ann;
    FaultyLink& link = link_of(ann);
    for (auto& [name, each] : links) each.delay(slow_way, slow_jitter);
    play_by_the_clock(true);
    for (const auto stall : stalls) {
        link.stall(stall);
        const auto lifted = std::chrono::steady_clock::now() + stall;
        wait_until(
            "the stall's end", [&] { return std::chrono::steady_clock::now() >= lifted; },
            2 * static_cast<int>(stall.count()) * 30);
        EXPECT_FALSE(ann.shows("Lost connection to server")) << stall.count() << " s";
        const Recovery recovery = time_until(
            "everyone plays together again",
            [&] {
                return std::ranges::all_of(present(), [&](PlayerProcess& player) {
                    return !player.shows("Lost connection") && !player.shows("Trying to reconnect") &&
                           !player.shows("Disconnected from server") && agrees_with_host(player);
                });
            },
            5 * 30);
        report(fmt::format("back together after a {} s stall of the host's link{}", stall.count(),
                           at_half_rate ? " at half rate" : ""),
               recovery);
        take_pictures(fmt::format("stalled {} s", stall.count()));
        wait_until_all_see_each_other();
    }
    play_by_the_clock(false);
    chat(game.bob, "still here");
    wait_until_all_see_each_other();
}

TEST_P(OverTheInternet, AHostWhoseLinkStallsPlaysOnWithEveryone) {
    ride_out_stalls_of_the_hosts_link({16s, 17s, 19s}, false);
}

TEST_P(OverTheInternet, AHostAtHalfItsFrameRateWhoseLinkStallsPlaysOnWithEveryone) {
    ride_out_stalls_of_the_hosts_link({19s}, true);
}

/// The relay ends the game 20 seconds after the host's link broke. A host that reaches only half of its 60
/// frames a second is told as soon as one at full rate: its calls back run on the clock.
TEST_P(OverTheInternet, AHostAtHalfItsFrameRateIsToldOnTimeThatItsGameHasEnded) {
    const InRoundTwo game = gather_into_round_two_with_a_host(true);
    PlayerProcess& ann = game.ann;
    play_by_the_clock(true);
    link_of(ann).reset(25s);
    const Recovery told = time_until(
        "the host is told", [&] { return ann.shows("Error! Lost connection to server"); }, minute);
    report("the host at half rate is told after a 25 s reset", told);
    EXPECT_GE(told.wall_seconds, 17);
    EXPECT_LE(told.wall_seconds, 21);
    EXPECT_FALSE(ann.shows("disconnected!"));
    play_by_the_clock(false);
}

/// Every joiner knows the game's name, its password and its host's name. A stranger who calls with them
/// every second while the host's link stalls, long past the relay's eight seconds, is refused every time,
/// whether he calls from another home or from the host's own address, as behind a router that many homes
/// share, and the host plays on with everyone once its link carries again.
TEST_P(OverTheInternet, AStrangerWhoKnowsAllThatAJoinerKnowsCannotTakeAStalledHostsGame) {
    const InRoundTwo game = gather_into_round_two();
    PlayerProcess& ann = game.ann;
    // The host's link reaches the relay from the usual loopback address.
    for (const char* stranger : {"127.0.0.2", "127.0.0.1"}) {
        SCOPED_TRACE(fmt::format("a stranger at {}", stranger));
        play_by_the_clock(true);
        constexpr auto stall = 12s;
        const auto start = std::chrono::steady_clock::now();
        link_of(ann).stall(stall);

        std::deque<server::Peer> calls;
        for (int second = 0; second < stall.count(); ++second) {
            server::Peer& call = calls.emplace_back(relay_port, stranger);
            call.header = {.from_host = true, .session = game_name()};
            call.send(wire::RegisterGame{
                .session = game_name(), .password = "brains", .name = ann.name, .version = "0.74"});
            call.nothing_else_came();
            EXPECT_EQ(call.refusal, "That server name is already in use!")
                << "the call at " << second << " s";
            if (second == stall.count() - 2) EXPECT_TRUE(game.bob.shows("Trying to reconnect"));
            const auto next = start + std::chrono::seconds(second + 1);
            wait_until(
                "the next second", [&] { return std::chrono::steady_clock::now() >= next; }, 2 * 30);
        }

        const Recovery recovery = time_until(
            "everyone plays together again",
            [&] {
                return std::ranges::all_of(present(), [&](PlayerProcess& player) {
                    return !player.shows("Lost connection to Host") && agrees_with_host(player);
                });
            },
            5 * 30);
        report(fmt::format("back together after the stall, a stranger at {}", stranger), recovery);
        for (PlayerProcess& player : present()) {
            EXPECT_FALSE(player.shows("Disconnected from server")) << player.name;
            EXPECT_FALSE(player.shows("already in use")) << player.name;
        }
        play_by_the_clock(false);
        chat(game.bob, std::string_view(stranger).ends_with('2') ? "still here" : "here still");
        wait_until_all_see_each_other();
    }
}

TEST_P(OverTheInternet, AJoinerWhoseLinkStallsPastTheHostsPatienceIsToldOnHisReturn) {
    const InRoundTwo game = gather_into_round_two();
    PlayerProcess& ann = game.ann;
    PlayerProcess& bob = game.bob;
    FaultyLink& link = link_of(bob);

    link.stall(1min);
    const Recovery dropped = time_until(
        "the host drops Bob", [&] { return ann.shows("Bob disconnected!"); }, minute);
    link.stall(0s);
    // His game calls the relay again and pings it, and hears the host's notice, all in its own time: within
    // a heartbeat's 2 seconds of being in again, with room for a call that the ladder makes just then.
    const ClockPace pace(*this);
    const Recovery told = time_until(
        "Bob is told", [&] { return bob.shows("(Error: CN138)"); }, 4 * 30);
    take_pictures("told");
    report("Bob is told after the stall", told);
    report("Bob is told after the fault",
           {dropped.game_seconds + told.game_seconds, dropped.wall_seconds + told.wall_seconds});

    bob.away = true;
    wait_until_all_see_each_other();
    wait_for_agreement();
}

/// How the host came to drop Bob.
enum class Drop {
    link_down,  ///< His link stayed down past his game's ladder: "(Error: CA0)".
    stalled,    ///< His link stalled past the host's patience, and his game was told: "(Error: CN138)".
};

/// Ann has dropped Bob, and his game has told him so. He reads the message, goes back to the game list
/// through the menus, and picks the game again after `wait`: a fresh join under a dropped name is a join,
/// at the first try.
class Rejoins : public OverTheInternet {
protected:
    void rejoin_after(Drop drop, std::chrono::seconds wait) {
        const InRoundTwo game = gather_into_round_two();
        PlayerProcess& ann = game.ann;
        PlayerProcess& bob = game.bob;
        FaultyLink& link = link_of(bob);
        // His game hears the relay let it in a few frames after it has dialled.
        for (auto& [name, each] : links) each.delay(slow_way, slow_jitter);

        if (drop == Drop::link_down) {
            link.reset(1h);  // However slowly the frames run.
            wait_for_text(bob, "(Error: CA0)");
            EXPECT_TRUE(ann.shows("Bob disconnected!"));
            link.admit();
        } else {
            link.stall(1min);
            wait_for_text(ann, "Bob disconnected!");
            link.stall(0s);
            const ClockPace pace(*this);
            wait_for_text(bob, "(Error: CN138)");
        }
        bob.run("key tap Backspace\nstep 2");
        wait_until("Bob is in the main menu", [&] { return bob.room == "room_main_menu"; });

        {
            const ClockPace pace(*this);
            pick_the_game_again(bob, drop, wait);
        }
        if (HasFatalFailure()) return;

        // He stays, past the host's patience with a joiner who is heard no more.
        pass(25 * 30);
        chat(bob, "back again");
        wait_until_all_see_each_other();
        wait_for_agreement();
        EXPECT_EQ(ann.count("obj_ghost_player"), 2);
    }

    /// From the main menu, as a player does, and by the clock.
    void pick_the_game_again(PlayerProcess& bob, Drop drop, std::chrono::seconds wait) {
        // The test's players are let online without registering their devices.
        wait_for_text(bob, "haven't registered this device");
        bob.run("step 10\nmouse 760 450\nstep 1\nbutton tap left\nstep 3");  // No.
        for (const std::string_view button : {"START", "MULTIPLAYER"}) {
            wait_for_text(bob, button);
            bob.run("step 20");  // The buttons slide in.
            click(bob, button);
        }
        wait_for_text(bob, game_name());
        const auto until_picked = std::chrono::steady_clock::now() + wait;
        wait_until(
            "the wait", [&] { return std::chrono::steady_clock::now() >= until_picked; },
            2 * static_cast<int>(wait.count()) * 30 + 30);

        const auto clicked = std::chrono::steady_clock::now();
        click(bob, game_name());
        type(bob, "brains");
        bool refused = false;
        const Recovery in = time_until(
            "Bob plays with everyone",
            [&] {
                refused = refused || bob.shows("Server was full") || !bob.alive();
                return refused || (bob.room == "map_test" && !bob.shows("Trying to reconnect") &&
                                   std::ranges::all_of(present(), [](PlayerProcess& player) {
                                       return player.count("obj_ghost_player") == 2;
                                   }));
            },
            15 * 30);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - clicked;
        ASSERT_FALSE(refused) << survey();
        pass(6);  // His map fades in.
        take_pictures("rejoined");
        report(fmt::format("in again {} s after {}", wait.count(), drop == Drop::link_down ? "CA0" : "CN138"),
               {.game_seconds = in.game_seconds + 8 / 30.0, .wall_seconds = wall.count()});
        EXPECT_FALSE(bob.shows("Lost connection"));
    }
};

/// Bob's link stalls past the host's patience, and he joins again from his phone, which waits in the game
/// list. When his laptop's link carries again, its game calls the relay back under his name: it is the one
/// that is told, and the phone plays on.
TEST_P(Rejoins, AnOldGameThatComesBackAfterItsPlayerJoinedAgainIsToldAndTheNewOnePlaysOn) {
    const InRoundTwo game = gather_into_round_two();
    PlayerProcess& ann = game.ann;
    PlayerProcess& laptop = game.bob;
    PlayerProcess& cyd = *std::next(players.begin(), 2);
    PlayerProcess& phone = enter_lobby("Bob", {.link = "Bob's phone"});
    for (auto& [name, each] : links) each.delay(slow_way, slow_jitter);
    wait_for_text(phone, game_name());

    const ClockPace pace(*this);
    link_of(laptop).stall(1min);
    wait_for_text(ann, "Bob disconnected!");
    click(phone, game_name());
    type(phone, "brains");
    // The laptop's game has built its link anew through the stall, and has yet to give the host up.
    wait_for_text(ann, "Bob connected!");
    link_of(laptop).stall(0s);
    bool phone_sent_away = false;
    const Recovery told = time_until(
        "the laptop is told",
        [&] {
            phone_sent_away = phone_sent_away || phone.shows("Disconnected from server");
            return laptop.shows("(Error: ");
        },
        10 * 30);
    EXPECT_FALSE(phone_sent_away);
    take_pictures("told");
    report("the old game is told", told);
    laptop.away = true;
    wait_for_all("the phone plays with everyone", [&](PlayerProcess& player) {
        return player.room == "map_test" && player.count("obj_ghost_player") == 2;
    });
    pass(5 * 30);
    chat(phone, "on my phone");
    for (PlayerProcess* player : {&ann, &cyd, &phone})
        EXPECT_FALSE(player->shows("Disconnected from server")) << player->name;
    EXPECT_EQ(ann.count("obj_ghost_player"), 2);
}

TEST_P(Rejoins, AJoinerWhoseLinkStayedDownIsInAgainAtOnce) {
    rejoin_after(Drop::link_down, 0s);
}

TEST_P(Rejoins, AJoinerWhoseLinkStayedDownIsInAgainAfterAWhile) {
    rejoin_after(Drop::link_down, 25s);
}

TEST_P(Rejoins, AJoinerWhoseLinkStalledIsInAgainAtOnce) {
    rejoin_after(Drop::stalled, 0s);
}

TEST_P(Rejoins, AJoinerWhoseLinkStalledIsInAgainAfterAWhile) {
    rejoin_after(Drop::stalled, 25s);
}

INSTANTIATE_TEST_SUITE_P(, Rejoins, testing::Values(Path::relay),
                         [](const auto& /*run*/) { return "Relay"; });

INSTANTIATE_TEST_SUITE_P(, OverTheInternet, testing::Values(Path::relay),
                         [](const auto& /*run*/) { return "Relay"; });

TEST_P(Party, AStrangerIsTurnedAwayAndFindsTheListAgain) {
    host("Ann");
    if (!online()) {
        for (const char* name : {"Bob", "Cyd", "Dee"}) join(name);
    }
    PlayerProcess& eve = enter_lobby("Eve");
    knock(eve, "guess");
    wait_for_text(eve, online() ? "Wrong password!" : "Server was full..");
    eve.run("key tap Backspace");
    wait_for_text(eve, "Select server");
    EXPECT_FALSE(players.front().shows("Eve | LVL"));
}

// --- Faulty links ---
// Four friends play through links that fail as home connections do. The game is set up with the players
// taking turns, then played by the clock, so that a fault lasts as long for the game as for the link.

class Links : public Party {
protected:
    using Clock = std::chrono::steady_clock;

    void gather_and_play(const Machine& bobs = {}) {
        host("Ann");
        join("Bob", bobs);
        for (const char* name : {"Cyd", "Dee"}) join(name);
        start_game("ABANDONED HOSPITAL", "map_test");
        tell_all("invulnerable on\nautopilot on");
        play_by_the_clock(true);
    }

    void slow_every_link() {
        for (auto& [name, link] : links) link.delay(slow_way, slow_jitter);
    }

    /// Everyone who is still there sees every other one, nobody waits for the host, and all agree on the
    /// game.
    void wait_until_together(std::string_view fault, Clock::time_point since, int frames) {
        const auto others = std::ssize(present()) - 1;
        wait_for_all(
            "everyone plays together",
            [&](PlayerProcess& player) {
                return player.count("obj_ghost_player") == others && !player.shows("Trying to reconnect");
            },
            frames);
        wait_for_agreement();
        record_recovery(fault, since);
    }

    void wait_until_told(PlayerProcess& player, std::string_view text, int frames) {
        wait_until(
            text, [&] { return player.shows(text); }, frames);
    }

    /// For the record of how long each fault keeps the players apart.
    static void record_recovery(std::string_view fault, Clock::time_point since) {
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since);
        fmt::print("{}: together again after {} ms\n", fault, took.count());
        RecordProperty(fmt::format("{} ms", fault), std::to_string(took.count()));
    }
};

/// The room that a check made by the clock is given, beyond what the game itself waits.
constexpr int room_for_load = 2 * 30;

TEST_P(Links, SlowLinksKeepEveryoneTogether) {
    gather_and_play();
    slow_every_link();
    for (int check = 0; check < 4; ++check) {
        pass(60);
        wait_for_agreement();
    }
    wait_until_together("slow links", Clock::now(), room_for_load);
}

/// On a LAN the host takes a closed link as a leave, so a joiner whose link resets has lost his slot: his
/// game tells him so at once, and the others see him leave. Through the relay he dials again and plays on.
TEST_P(Links, AJoinerWhoseLinkResetsIsTakenBackOrTold) {
    gather_and_play();
    PlayerProcess& bob = *std::next(players.begin());
    const auto since = Clock::now();
    link_of(bob).reset(3s);
    if (!online()) {
        wait_until_told(bob, "Lost connection to server", room_for_load);
        bob.away = true;
        wait_for_all(
            "the leave", [](PlayerProcess& player) { return player.shows("Bob disconnected!"); },
            room_for_load);
        wait_until_together("reset on a LAN", since, room_for_load);
        return;
    }
    wait_until_told(bob, "Trying to reconnect", room_for_load);
    wait_until_together("reset", since, 3 * 30 + room_for_load);
    for (PlayerProcess& player : present()) EXPECT_FALSE(player.shows("Bob disconnected!")) << player.name;
    EXPECT_FALSE(bob.shows("Lost connection to server"));
}

/// Longer than a joiner's game waits before it dials anew, shorter than the host waits for him. His game's
/// old link, given up, brings what it held once it carries again; the new one has to take over from it.
TEST_P(Links, AJoinerWhoseLinkStallsUntilHisGameDialsAnewPlaysOnWithEveryone) {
    gather_and_play();
    PlayerProcess& bob = *std::next(players.begin());
    FaultyLink& link = link_of(bob);
    const auto together_again = [&](std::string_view fault, Clock::time_point lifted) {
        wait_for_all(
            "everyone plays together and agrees",
            [&](PlayerProcess& player) {
                return player.count("obj_ghost_player") == 3 && !player.shows("Trying to reconnect") &&
                       agrees_with_host(player);
            },
            room_for_load);
        record_recovery(fault, lifted);
        for (PlayerProcess& player : present())
            EXPECT_FALSE(player.shows("Bob disconnected!")) << player.name;
    };

    // By the clock.
    constexpr auto stall = 17s;
    link.stall(stall);
    const auto lifted = Clock::now() + stall;
    wait_until(
        "the stall's end", [&] { return Clock::now() >= lifted; }, 2 * stall.count() * 30);
    together_again("17 s stall", lifted);
    take_pictures("stalled");

    // Until his game has dialled anew, and two seconds more.
    const int dialled = link.connections();
    link.stall(1min);
    wait_until(
        "Bob's game dials anew", [&] { return link.connections() > dialled; }, 2 * stall.count() * 30);
    pass(2 * 30);
    link.stall(0s);
    together_again("stall until a new link", Clock::now());
    take_pictures("relinked");
}

class RelayLinks : public Links {};

/// Round after round, everyone's link to the relay slow.
TEST_P(RelayLinks, FiveRoundsOverSlowLinks) {
    gather_and_play();
    slow_every_link();
    play_until_round(6);
    wait_until_together("five rounds", Clock::now(), room_for_load);
}

/// The one whose link broke is shielded while his zombies are replaced; the others play on as before.
TEST_P(RelayLinks, AJoinerWhoDialsAgainShieldsNobodyElse) {
    gather_and_play();
    PlayerProcess& bob = *std::next(players.begin());
    PlayerProcess& cyd = *std::next(players.begin(), 2);
    tell_all(fmt::format("autopilot off\nmove obj_player {}", players.front().place_of("obj_player")));
    const auto bitten = [&] {
        return std::ranges::count(cyd.run("sounds"), std::string_view("snd_zombie_bite")) > 0;
    };
    wait_until("Cyd is bitten", bitten, 2 * minute);

    link_of(bob).reset(1s);
    wait_until_told(bob, "Trying to reconnect", room_for_load);
    wait_until(
        "Bob is back", [&] { return !bob.shows("Trying to reconnect"); }, 3 * 30 + room_for_load);
    cyd.run("sounds");
    wait_until("Cyd is bitten while Bob is shielded", bitten, 3 * 30);
}

/// His old link falls silent and every new call is refused at once, as when his laptop leaves its Wi-Fi and
/// finds it again: his game calls back for as long as it waits for a silent host, and he plays on where he
/// stood.
TEST_P(RelayLinks, AJoinerWhoseNetworkGoesAwayCallsBackUntilItIsThere) {
    gather_and_play();
    PlayerProcess& bob = *std::next(players.begin());
    FaultyLink& link = link_of(bob);
    constexpr auto outage = 17s;
    const auto since = Clock::now();
    link.stall(outage);
    link.reset(outage, FaultyLink::Ends::neither);
    wait_until_told(bob, "Trying to reconnect", 6 * 30 + room_for_load);
    take_pictures("away");
    wait_until_together("network away for 17 s", since, (outage.count() - 6 + 3) * 30 + room_for_load);
    take_pictures("back");
    for (PlayerProcess& player : present()) EXPECT_FALSE(player.shows("Bob disconnected!")) << player.name;
    EXPECT_FALSE(bob.shows("can not connect"));
}

/// Bob's game is set to 60 frames a second, and his machine reaches fewer. The relay's end of his link
/// breaks while his own end hears nothing more: his game waits as long on the clock at any rate before it
/// builds the link anew, well before the host would give him up.
TEST_P(RelayLinks, AJoinerWhoseMachineFallsBehindBuildsHisLinkAnewInTime) {
    gather_and_play({.frames_per_second = 60, .reached_fps = 30});
    PlayerProcess& bob = *std::next(players.begin());
    for (const int reached : {30, 40, 60}) {
        bob.run(reached < 60 ? fmt::format("slow {}", reached) : "slow off");
        bob.frame_rate = reached;
        const auto since = Clock::now();
        link_of(bob).reset(3s, FaultyLink::Ends::far_only);
        wait_until_told(bob, "Trying to reconnect", 6 * 30 + room_for_load);
        wait_until_together(fmt::format("a 3 s break at the relay's end, {} of 60 frames a second", reached),
                            since, (17 - 6) * 30 + room_for_load);
        for (PlayerProcess& player : present())
            EXPECT_FALSE(player.shows("Bob disconnected!")) << player.name << " at " << reached;
        EXPECT_FALSE(bob.shows("Lost connection to host")) << reached;
        // Before the next break, the host hears the new link.
        pass(3 * 30);
    }
}

/// What the host's zombies did while Bob's link was down reaches him once he is back: a tank that died
/// leaves his screen too, and a zombie that was made meanwhile shows.
TEST_P(RelayLinks, AJoinerWhoseLinkResetsHearsOfTheZombiesThatCameAndWent) {
    gather_and_play();
    PlayerProcess& ann = players.front();
    PlayerProcess& bob = *std::next(players.begin());
    const auto tanks_seen_by = [&](PlayerProcess& player) {
        if (&player == &ann) return player.count("obj_tank");
        return static_cast<int>(std::ranges::count_if(
            player.run("entities obj_ghost_zombie"),
            [](const std::string& ghost) { return ghost.find(" spr_tank ") != std::string::npos; }));
    };
    // Nobody shoots, so that the host's zombies die only as the test says.
    tell_all("autopilot off");
    const std::string spot = ann.place_of("obj_player");
    ann.run(fmt::format("spawn obj_tank {}", spot));
    wait_for_all(
        "the tank", [&](PlayerProcess& player) { return tanks_seen_by(player) == 1; }, room_for_load);

    const auto since = Clock::now();
    link_of(bob).reset(3s);
    ann.run(fmt::format("kill obj_tank\nspawn obj_zombie {}", spot));
    wait_until_told(bob, "Trying to reconnect", room_for_load);
    // His count of zombies can agree before the news does: the dead tank's ghost stands in for the new one.
    wait_for_all(
        "the tank's death", [&](PlayerProcess& player) { return tanks_seen_by(player) == 0; },
        3 * 30 + room_for_load);
    wait_until_together("reset while zombies came and went", since, room_for_load);
}

class LanLinks : public Links {};

TEST_P(LanLinks, AHostThatIsGoneIsMissedAtOnce) {
    gather_and_play();
    const auto since = Clock::now();
    players.front().kill();
    wait_for_all(
        "the host is missed", [](PlayerProcess& player) { return player.shows("Lost connection to server"); },
        room_for_load);
    record_recovery("dead host", since);
}

TEST_P(LanLinks, AJoinerWhoseGameIsKilledLeavesAtOnce) {
    gather_and_play();
    const auto since = Clock::now();
    players.back().kill();
    wait_for_all(
        "the leave", [](PlayerProcess& player) { return player.shows("Dee disconnected!"); }, room_for_load);
    wait_until_together("killed joiner", since, room_for_load);
}

const auto path_name = [](const auto& run) { return run.param == Path::lan ? "Lan" : "Relay"; };
INSTANTIATE_TEST_SUITE_P(, Party, testing::Values(Path::lan, Path::relay), path_name);
INSTANTIATE_TEST_SUITE_P(, Links, testing::Values(Path::lan, Path::relay), path_name);
INSTANTIATE_TEST_SUITE_P(, RelayLinks, testing::Values(Path::relay), path_name);
INSTANTIATE_TEST_SUITE_P(, LanLinks, testing::Values(Path::lan), path_name);

}  // namespace
}  // namespace vyx
