#pragma once

#include <algorithm>

#include "assets/sprites.hpp"
#include "game/core/dialog.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/roster.hpp"
#include "support/game_test.hpp"
#include "support/ports.hpp"
#include "support/recording_session.hpp"

namespace vyx {

/// Answers the two requests of the server list.
struct FakeServerList final : Http {
    std::string games = "-1";
    std::string relay = "NO_SERVERS|";
    bool reachable = true;
    std::vector<std::string> asked;  ///< The queries.

    RequestId get(const std::string& url) override {
        const auto id = static_cast<RequestId>(++requests);
        if (url.find("serverlist.php") == url.npos) return id;
        asked.push_back(url.substr(url.find('?') + 1));
        replies.push_back({.id = id, .ok = reachable, .body = url.ends_with("show_server") ? relay : games});
        return id;
    }
    RequestId post(const std::string&, const std::string&) override {
        return static_cast<RequestId>(++requests);
    }
    std::vector<HttpReply> poll() override { return std::exchange(replies, {}); }

    int requests = 0;
    std::vector<HttpReply> replies;
};

/// A game whose player, "Ann", has a web service and ports of her own.
class LobbyTest : public GameTest {
protected:
    LobbyTest() {
        options.http = &service;
        options.net = {.service_url = "http://service", .tcp_port = free_port(), .udp_port = free_port()};
    }
    ~LobbyTest() override { quit(); }

    static obj_mp_lobby& lobby() { return *find<obj_mp_lobby>(); }

    void enter_lobby() {
        go_online();
        global().rank_name = "Ann";
        go_to(room_mp_lobby);
        step(30);
    }

    /// The waiting room of a session that only records, with these players in it.
    template <class SessionType = RecordingHost>
    SessionType& enter_waiting_room(std::initializer_list<const char*> players = {"Ann"}) {
        enter_lobby();
        auto& session = create<SessionType>();
        int slot = host_slot;
        for (const char* name : players) roster()[slot++].name = name;
        enter_lobby_phase(LobbyPhase::waiting_room);
        step(2);
        return session;
    }

    /// Clicks a text of the lobby, and waits for what follows.
    void pick(std::string_view text) {
        step(6);
        click(text);
        step(2);
    }

    void answer(std::string_view text) {
        ASSERT_TRUE(entering_text());
        type(text);
        tap(Key::enter);
        step(8);
    }

    void dismiss(std::string_view notice) {
        EXPECT_TRUE(shows(notice)) << notice;
        tap(Key::backspace);
        step(2);
        EXPECT_FALSE(dialog_open());
    }

    bool step_until_shown(std::string_view text, int limit = 300) {
        return step_until([&] { return shows(text); }, limit);
    }

    FakeServerList service;
};

}  // namespace vyx
