/*
 * Plays the game over real HTTP, against the real server process and against a stray one that
 * answers with a foreign page or not at all. RealServer's tests start the server, launch a game
 * against its port, and follow what the player would see from registering to uploads, codes,
 * scores and a LAN lobby. Frames here pass faster than the network works, so PatientHttp holds the
 * game back until its replies are in. The stray service's test uses the plain client and switches
 * to real time where a reply has to arrive.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include <httplib.h>

#include "game/core/dialog.hpp"
#include "game/core/profile.hpp"
#include "game/core/profile_string.hpp"
#include "game/online/highscores.hpp"
#include "game/online/online_test.hpp"
#include "game/online/redeem_codes.hpp"
#include "platform/net/http_client.hpp"
#include "server/harness.hpp"
#include "support/ports.hpp"

namespace vyx {
namespace {

/// The real client, made to wait for every reply: the game's time-outs count frames, which here take no time.
class PatientHttp final : public Http {
public:
    RequestId get(const std::string& url) override { return sent(client->get(url)); }
    RequestId post(const std::string& url, const std::string& body) override {
        return sent(client->post(url, body));
    }

    std::vector<HttpReply> poll() override {
        std::vector<HttpReply> replies;
        // Blocks until there are as many replies as requests sent since the last poll. With
        // nothing sent, 0 equals 0 and no reply is waited for.
        server::eventually([&] {
            std::ranges::move(client->poll(), std::back_inserter(replies));
            return replies.size() == awaited;
        });
        awaited = 0;
        return replies;
    }

private:
    RequestId sent(RequestId id) {
        // Both kinds of request pass through here, since one left uncounted would upset the
        // comparison in poll.
        ++awaited;
        return id;
    }

    std::unique_ptr<Http> client = make_http_client();
    std::size_t awaited = 0;
};

/// Stands where the service should be, and answers every request with a hotel's login page, or, while it is
/// slow, with nothing until the game has long given up.
class StrayServer {
public:
    explicit StrayServer(bool slow) : slow_(slow) {
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            if (slow_) {
                while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            response.set_content("<html><body>Please sign in to the hotel's wifi.</body></html>",
                                 "text/html");
        };
        http_.Get(".*", answer);
        http_.Post(".*", answer);
        // Binding comes before the thread starts, so the port is known. The wait below then keeps
        // the constructor from returning before the server is running.
        port = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }

    ~StrayServer() {
        // Set before the server stops, because handlers of a slow server wait for it. Without it
        // they would never return, and joining the thread would hang.
        stopping_ = true;
        http_.stop();
    }

    int port = 0;

private:
    bool slow_;
    std::atomic<bool> stopping_ = false;
    httplib::Server http_;
    // Declared last, so it is joined first, while the server it runs and the flag it reads still
    // exist.
    std::jthread thread_;
};

class RealServer : public server::ServerProcess {
protected:
    /// Starts the game afresh, against the server as it runs now.
    void launch(TestGame& game) {
        // The game ends first and starts up last, so the address and client set in between are in
        // place for the whole new run.
        game.quit();
        game.options.net.service_url = fmt::format("http://127.0.0.1:{}", port);
        game.options.http = &client;
        game.store("cloud_test", "ask_to_register", 0);
        game.finish_startup();
    }

    static bool comes(TestGame& game, std::string_view text) {
        return game.step_until([&] { return game.shows(text); }, 400);
    }

    PatientHttp client;
};

TEST_F(RealServer, WhatOneGameConfirmedASecondFindsAfterTheServerIsKilled) {
    // The news and the code worth 25 points are entered before the server runs, and it must know
    // both once it has started.
    ASSERT_EQ(run({"news", "The dead are restless."}), 0);
    ASSERT_EQ(run({"code", "25", "brains"}), 0);
    start();
    TestGame first;
    launch(first);
    EXPECT_TRUE(comes(first, "The dead are restless."));

    sign_up(first, "Ann", "secret", "secret");
    ASSERT_TRUE(comes(first, "Registeration of user Ann is now done!"));
    // Entering the main menu logs Ann in with what she has just registered.
    first.go_to(room_main_menu);
    ASSERT_TRUE(comes(first, "Login successful!"));
    create<obj_redeem_codes>();
    enter(first, "brains");
    EXPECT_TRUE(comes(first, "You got 25 VYX-Points!"));

    first.start(map_test, GameMode::challenge);
    first.step(90);
    // The kill makes the device's profile newer than the cloud's. The status stays at changed
    // until the visit to the main menu has uploaded it.
    count_kill();
    global().points = 1234;
    scr_highscore_send();
    EXPECT_TRUE(comes(first, "Ann#"));
    EXPECT_EQ(cloud_status(), CloudStatus::changed);
    first.go_to(room_main_menu);
    ASSERT_TRUE(first.step_until([] { return cloud_status() == CloudStatus::uploaded; }));
    const std::string profile = build_profile_string();

    // SIGKILL gives the server no chance to save on its way out, so what the second game finds
    // must have been stored by the time it was confirmed.
    stop(SIGKILL);
    first.go_to(room_main_menu);
    EXPECT_TRUE(comes(first, "Unable to connect to#the server.."));
    // A login that finds no server must leave the profile as it was.
    EXPECT_EQ(build_profile_string(), profile);
    start();

    TestGame second;
    launch(second);
    // The restarted server must still know both the name and its password: registering Ann again
    // fails, and so does logging in with another password.
    sign_up(second, "Ann", "other", "other");
    EXPECT_TRUE(comes(second, "This name is already taken!"));
    log_in(second, "Ann", "other");
    EXPECT_TRUE(comes(second, "Invalid username or password!"));
    log_in(second, "Ann", "secret");
    ASSERT_TRUE(comes(second, "Logged in succesfully!"));
    EXPECT_EQ(build_profile_string(), profile);
    EXPECT_EQ(global().kills, 1);

    second.go_to(room_select_map);
    show_highscores(0);
    EXPECT_TRUE(comes(second, "Ann#"));
    second.go_to(room_settings);
    // The first game used up this code before the server was killed, and the restart must not make
    // it valid again.
    create<obj_redeem_codes>();
    enter(second, "brains");
    EXPECT_TRUE(comes(second, "Invalid redeem code!"));
}

TEST(StrayService, ALoginPageOrSilenceGetsItsMessagesAndTheProfileStaysWhole) {
    for (const bool slow : {false, true}) {
        const StrayServer stray(slow);
        const std::unique_ptr<Http> client = make_http_client();
        // Declared after the client it points to, and that after the server, so the game is
        // destroyed first and the server last.
        TestGame game;
        game.options.net.service_url = fmt::format("http://127.0.0.1:{}", stray.port);
        game.options.http = client.get();
        game.store("cloud_test", "ask_to_register", 0);
        game.store("rank", "kills", 5);
        const auto comes = [&](std::string_view text) {
            return game.step_until([&] { return game.shows(text); }, 2000) ||
                   (ADD_FAILURE() << (slow ? "slow: " : "page: ") << text, false);
        };
        // Steps normally take no time, so the game could count down its time-outs before a real
        // reply has crossed the network. Real time is used where a reply is expected. The silent
        // login needs none, as running out of frames is just what it tests.
        const auto realtime = [&](const std::function<void()>& play) {
            game.set_realtime(true);
            play();
            game.set_realtime(false);
        };

        game.finish_startup();
        const std::optional<std::string> profile = game.file("data.dat");
        game.go_to(room_main_menu);
        realtime([&] { comes(slow ? "fetching news..." : "Server offline. . ."); });
        log_in(game, "Ann", "secret");
        if (slow) {
            comes("Connecting. . .[5]");
            comes("Connection error (yes, again..)");
        } else {
            realtime([&] { comes("Unexpected error#(LB_HTTP1_34)"); });
        }
        game.go_to(room_select_map);
        show_highscores(0);
        // The slow server never answers, so the list is still being fetched, whereas the foreign
        // page is turned down with a message.
        comes(slow ? "fetching highscores. . ." : "Unable to connect#to the server. . .");
        EXPECT_EQ(game.file("data.dat"), profile) << slow;
        EXPECT_EQ(global().kills, 5);
    }
}

TEST_F(RealServer, TwoStrangersWhoRegisterMeetOnALan) {
    start();
    // Both games get the same pair of ports, so that Bob looks for servers where Ann's announces
    // itself.
    const NetSettings ports{.tcp_port = free_port(), .udp_port = free_port()};
    const auto click = [](TestGame& game, std::string_view text) {
        game.step(30);
        game.click(text);
    };
    const auto register_and_enter_lobby = [&](TestGame& game, std::string_view name) {
        // This replaces all the net settings, so it must come before launch, which writes the
        // service address into them.
        game.options.net = ports;
        launch(game);
        game.go_to(room_game_settings);
        click(game, "MULTIPLAYER");
        // The same button is tried before and after registering: first it is refused, then it
        // leads to the choice of server.
        ASSERT_TRUE(comes(game, "cannot play in an multiplayer mode"));
        sign_up(game, name, "secret", "secret");
        ASSERT_TRUE(comes(game, "is now done!"));
        game.go_to(room_game_settings);
        click(game, "MULTIPLAYER");
        ASSERT_TRUE(comes(game, "Select server"));
        close_dialog();
    };

    TestGame ann;
    TestGame bob;
    register_and_enter_lobby(ann, "Ann");
    click(ann, "LAN ");
    click(ann, "HOST");
    ASSERT_TRUE(comes(ann, "Ann | LVL"));
    register_and_enter_lobby(bob, "Bob");
    const auto bob_sees = [&](std::string_view text) {
        // step_until moves only Bob's game, so each look steps Ann's as well. Otherwise her server
        // would stand still and never answer him.
        return bob.step_until([&] { return ann.step(), bob.shows(text); });
    };
    ASSERT_TRUE(bob_sees("(LAN) Ann server"));
    bob.click("(LAN) Ann server");
    EXPECT_TRUE(bob_sees("Ann | LVL") && bob_sees("Bob | LVL"));
    EXPECT_TRUE(ann.shows("Bob | LVL"));
}

}  // namespace
}  // namespace vyx
