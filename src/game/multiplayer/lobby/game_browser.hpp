#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/network.hpp"
#include "game/multiplayer/lobby/game_list.hpp"
#include "game/multiplayer/lobby/page.hpp"

namespace vyx {

inline constexpr std::string_view login_needed =
    "You need to be logged in before you can play!#(Options -> login/register)";

/// The lobby's first page: the games that the web service lists or that call out on the LAN, and the settings
/// for hosting one.
class GameBrowser final : public LobbyPage {
public:
    static constexpr std::size_t most_games = 64;

    std::vector<ListedGame> games;

    GameBrowser() : LobbyPage(LobbyPhase::game_list) {}

    void host_soon() { hosting.set(1); }

    void draw_backing() override;
    void draw(std::optional<LobbyColumn> focused) override;
    int rows(LobbyColumn column) const override;
    Box plate_of(LobbyItem item) const override;
    std::optional<LobbyItem> item_at(Vec2 point) const override;
    void choose(LobbyItem item) override;
    bool scrolls() const override { return std::ssize(games) > games_shown; }
    void scroll(int step) override;
    void click(Vec2 point) override;

private:
    static constexpr int games_shown = 4;

    /// In the order of their rows.
    enum class Setting { name, password, lan, search, count };
    enum class Question { none, server_name, host_password, join_password };

    void on_create() override;
    void on_step() override;
    void on_room_end() override { question = Question::none; }
    void on_http(const HttpReply& reply) override;
    void on_network(const NetEvent& event) override;

    void poll();
    void host();
    void join();

    void advance_search_text();
    void change(Setting setting);
    void pick(const ListedGame& game);
    void ask_questions();
    bool can_scroll(int step) const;

    std::string label_of(Setting setting) const;
    void draw_settings() const;
    void draw_games() const;
    void draw_scroll_arrows() const;
    void draw_search_text();

    int serverlist_spot = 0;    ///< The first game shown, from 0.
    Socket broadcast_server;    ///< Hears the LAN hosts.
    bool list_is_next = false;  ///< The two requests take turns.
    RequestId online_servers = RequestId::none;
    RequestId alive_servers = RequestId::none;

    std::string server_name;
    std::string host_password;
    bool lan_enabled = false;
    std::string relay_address;  ///< Empty while no relay takes a new game.

    ListedGame picked;
    std::string join_password;
    Question question = Question::none;

    int search_timer = 0;
    std::string_view search_string;
    std::string_view last_search_string;  ///< Fades out before `search_string` fades in.
    double search_string_alpha = 0;

    Alarm joining{this, &GameBrowser::join};
    Alarm hosting{this, &GameBrowser::host};
    Alarm polling{this, &GameBrowser::poll};
};

}  // namespace vyx
