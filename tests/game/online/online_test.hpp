/*
 * Puts a scripted web service in place of the network and gives the tests helpers to work the
 * login screen. The game's requests are recorded in order, and a test picks one by a part of its
 * address. Its reply waits in a queue until the game next polls, which is why OnlineTest::answer
 * steps the game after responding. OnlineTest is service and game in one, and hands itself to the
 * game as its HTTP client.
 */
#pragma once

#include <algorithm>
#include <utility>

#include "game/core/dialog.hpp"
#include "game/core/guard.hpp"
#include "game/online/login.hpp"
#include "game/online/web_service.hpp"
#include "support/game_test.hpp"

namespace vyx {

/// A web service that says only what the test tells it to.
class ScriptedService : public Http {
public:
    struct Request {
        RequestId id;
        std::string url;
        std::string body;
        bool answered = false;
    };

    RequestId get(const std::string& url) override { return post(url, ""); }
    RequestId post(const std::string& url, const std::string& body) override {
        // Ids follow the size of the list, so the first request gets 1 and 0 is never given out.
        return requests.emplace_back(Request{static_cast<RequestId>(requests.size() + 1), url, body}).id;
    }
    // Empties the queue as it hands it over, so the game gets each reply once.
    std::vector<HttpReply> poll() override { return std::exchange(replies, {}); }

    int count(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            requests, [&](const Request& r) { return r.url.find(part) != r.url.npos; }));
    }
    /// The oldest unanswered request whose address holds `part`.
    Request* open(std::string_view part) {
        // The pointer leads into the vector and may dangle once another request is added. respond
        // hands back a copy instead.
        const auto found = std::ranges::find_if(
            requests, [&](const Request& r) { return !r.answered && r.url.find(part) != r.url.npos; });
        return found == requests.end() ? nullptr : &*found;
    }
    /// Answers that request, which must exist. Status 0 is no answer at all.
    Request respond(std::string_view part, std::string body, int status) {
        Request& request = *open(part);
        request.answered = true;
        // Only 200 is ok, but the body goes along with other statuses too, as with a 502 page.
        replies.push_back({.id = request.id, .ok = status == 200, .status = status, .body = std::move(body)});
        return request;
    }

    std::vector<Request> requests;
    std::vector<HttpReply> replies;
};

/// Answers the open text prompt, in place of what it holds.
inline void enter(Driver& game, std::string_view text) {
    game.step(3);
    // A failed ASSERT leaves only this helper, and the test that called it goes on.
    ASSERT_TRUE(entering_text());
    typed_text().clear();
    game.type(text);
    game.tap(Key::enter);
    game.step(2);
}

enum class Reply { yes, no, ok };

inline void answer_dialog(Driver& game, Reply reply) {
    game.step(10);
    ASSERT_TRUE(dialog_open());
    // Yes and no lie 60 to the left and right of the centre and 45 below it, while a lone OK lies
    // 65 below.
    game.click(view().centre() +
               (reply == Reply::ok ? Vec2{0, 65} : Vec2{reply == Reply::yes ? -60.0 : 60.0, 45}));
    game.step(3);
}

inline void click_row(Driver& game, int row) {
    // Rows are 32 apart: row 1 is clicked at a height of 64, row 3 at 128.
    game.click(Vec2{room().width / 2, 32.0 + 32 * row});
    game.step(1);
}

/// Opens a page of the login screen, and fills it in.
inline void fill_in(Driver& game, int page, std::string_view name, std::string_view password) {
    game.go_to(room_login);
    // Three tabs share the width, so page 0 is clicked at a sixth of it and page 2 at five sixths.
    game.click(Vec2{room().width * (page + 0.5) / 3, 28});
    game.step(12);
    click_row(game, 1);
    enter(game, name);
    click_row(game, 2);
    enter(game, password);
}

inline void log_in(Driver& game, std::string_view name, std::string_view password) {
    fill_in(game, 0, name, password);
    click_row(game, 3);
}

inline void sign_up(Driver& game, std::string_view name, std::string_view password, std::string_view again) {
    fill_in(game, 2, name, password);
    click_row(game, 3);
    enter(game, again);
}

// ScriptedService comes before TestGame among the bases, so it is destroyed after the game that
// holds a pointer to it.
class OnlineTest : public testing::Test, protected ScriptedService, public TestGame {
protected:
    OnlineTest() {
        options.net.service_url = "http://service";
        options.http = this;
        store("cloud_test", "ask_to_register", 0);
    }

    /// Waits for such a request, answers it, and lets the game take that in.
    Request answer(std::string_view part, std::string body, int status = 200) {
        if (!step_until([&] { return open(part) != nullptr; }, 400))
            throw PlayError(fmt::format("nobody asked for {}", part));
        const Request request = respond(part, std::move(body), status);
        step(1);
        return request;
    }

    void enter_main_menu(std::string news = "The dead are restless.|", int status = 200) {
        finish_startup();
        // Closes what earlier visits left open, so that the answers which follow go to requests of
        // this visit.
        for (Request& request : requests) request.answered = true;
        go_to(room_main_menu);
        answer("vyx_news", std::move(news), status);
    }
};

}  // namespace vyx
