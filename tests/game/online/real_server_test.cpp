#include <csignal>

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
        server::eventually([&] {
            std::ranges::move(client->poll(), std::back_inserter(replies));
            return replies.size() == awaited;
        });
        awaited = 0;
        return replies;
    }

private:
    RequestId sent(RequestId id) {
        ++awaited;
        return id;
    }

    std::unique_ptr<Http> client = make_http_client();
    std::size_t awaited = 0;
};

class RealServer : public server::ServerProcess {
protected:
    /// Starts the game afresh, against the server as it runs now.
    void launch(TestGame& game) {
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
    ASSERT_EQ(run({"news", "The dead are restless."}), 0);
    ASSERT_EQ(run({"code", "25", "brains"}), 0);
    start();
    TestGame first;
    launch(first);
    EXPECT_TRUE(comes(first, "The dead are restless."));

    sign_up(first, "Ann", "secret", "secret");
    ASSERT_TRUE(comes(first, "Registeration of user Ann is now done!"));
    first.go_to(room_main_menu);
    ASSERT_TRUE(comes(first, "Login successful!"));
    create<obj_redeem_codes>();
    enter(first, "brains");
    EXPECT_TRUE(comes(first, "You got 25 VYX-Points!"));

    first.start(map_test, GameMode::challenge);
    first.step(90);
    count_kill();
    global().points = 1234;
    scr_highscore_send();
    EXPECT_TRUE(comes(first, "Ann#"));
    EXPECT_EQ(cloud_status(), CloudStatus::changed);
    first.go_to(room_main_menu);
    ASSERT_TRUE(first.step_until([] { return cloud_status() == CloudStatus::uploaded; }));
    const std::string profile = build_profile_string();

    stop(SIGKILL);
    first.go_to(room_main_menu);
    EXPECT_TRUE(comes(first, "Unable to connect to#the server.."));
    EXPECT_EQ(build_profile_string(), profile);
    start();

    TestGame second;
    launch(second);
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
    create<obj_redeem_codes>();
    enter(second, "brains");
    EXPECT_TRUE(comes(second, "Invalid redeem code!"));
}

TEST_F(RealServer, TwoStrangersWhoRegisterMeetOnALan) {
    start();
    const NetSettings ports{.tcp_port = free_port(), .udp_port = free_port()};
    const auto click = [](TestGame& game, std::string_view text) {
        game.step(30);
        game.click(text);
    };
    const auto register_and_enter_lobby = [&](TestGame& game, std::string_view name) {
        game.options.net = ports;
        launch(game);
        game.go_to(room_game_settings);
        click(game, "MULTIPLAYER");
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
        return bob.step_until([&] { return ann.step(), bob.shows(text); });
    };
    ASSERT_TRUE(bob_sees("(LAN) Ann server"));
    bob.click("(LAN) Ann server");
    EXPECT_TRUE(bob_sees("Ann | LVL") && bob_sees("Bob | LVL"));
    EXPECT_TRUE(ann.shows("Bob | LVL"));
}

}  // namespace
}  // namespace vyx
