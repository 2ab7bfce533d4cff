/*
 * Polls the web service for games on a repeating alarm and announces new ones with a clickable
 * banner. poll() sends the request and keeps its id, on_http() takes only the reply with that id
 * and starts the banner, and on_step() fades it and turns a click into the question that can lead
 * to the lobby. poll() and on_http() share the set of reported names, so a game that stays listed
 * is announced once.
 */
#include <set>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/dialog.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/lobby/game_list.hpp"
#include "wire/names.hpp"

namespace vyx {

/// Looks for online games in the background, from the first login on. An open game that is new raises a
/// banner, which leads to the lobby.
class obj_active_game_search final : public Entity {
public:
    void start() { polling.set(first_poll); }

private:
    static constexpr double first_poll = 60;
    static constexpr double poll_period = 300;

    void on_create() override;
    void on_http(const HttpReply& reply) override;
    void on_step() override;
    void on_room_end() override { ask_for_lobby = false; }
    void on_draw() override;

    void poll();
    void fade();
    bool banner_shown() const { return above(show_games_alpha, 0) && !exists<obj_mp_lobby>(); }
    bool banner_clicked() const;

    std::set<std::string> available_games_list;  ///< The open games that have been reported.
    RequestId online_servers = RequestId::none;
    bool data_got = false;        ///< The latest poll listed a game.
    bool show_games = false;      ///< The banner is on its way in.
    double show_games_alpha = 0;  ///< Rises far past 1, so that the banner stays a while.
    bool ask_for_lobby = false;

    Alarm polling{this, &obj_active_game_search::poll};
};

void obj_active_game_search::on_create() {
    persistent = true;
    depth = depths::popup;
}

void obj_active_game_search::poll() {
    // Set before the checks below, so that a skipped poll does not end the polling.
    polling.set(poll_period);
    if (!global().ags_enabled || !global().online_status || in_room(room_editor)) return;
    // If the last request brought no games, the reported names are forgotten, and a game that
    // comes back is announced again.
    if (!std::exchange(data_got, false)) available_games_list.clear();
    online_servers = request_game_list();
}

void obj_active_game_search::on_http(const HttpReply& reply) {
    if (reply.id != online_servers || exists<obj_mp_lobby>()) return;
    for (const ListedGame& game : games_in(reply)) {
        data_got = true;
        const std::string name = wire::reduced(game.name);
        // The order matters: a locked game is not put in the set, so it still counts as new if it
        // is later listed without a password.
        if (!name.empty() && !game.locked() && available_games_list.insert(name).second) show_games = true;
    }
}

bool obj_active_game_search::banner_clicked() const {
    const bool over_it = mouse().y - view().y < 57 && std::abs(mouse().x - view().centre().x) < 64;
    return banner_shown() && !global().ask_question && mouse_pressed() && over_it;
}

void obj_active_game_search::fade() {
    constexpr double peak = 10;
    if (show_games) {
        // At 0.1 a step the value takes about 100 steps to reach the peak. On the way down about
        // 90 more pass before it is below 1 and the banner begins to look faint. The descent waits
        // while a question is open.
        show_games_alpha += 0.1;
        show_games = at_most(show_games_alpha, peak);
    } else if (!global().ask_question && above(show_games_alpha, 0)) {
        show_games_alpha -= 0.1;
    }
}

void obj_active_game_search::on_step() {
    constexpr std::string_view question =
        "Would you like to go to the multiplayer lobby?#(You can set AGS off from lobby)";
    // The flag outlasts the click, so the question below is put again on later steps for as long
    // as it is set.
    if (banner_clicked()) ask_for_lobby = true;
    fade();
    if (ask_for_lobby && scr_show_question(question, ask_for_lobby) == Answer::first)
        go_to_room(room_mp_lobby);
}

void obj_active_game_search::on_draw() {
    if (!banner_shown() || current_view() != 0) return;
    const Vec2 top{view().centre().x, view().y};
    draw_sprite(spr_show_trophy, 0, top.x, top.y + 30, {.alpha = show_games_alpha});
    const PenScope centred({.alpha = show_games_alpha, .font = font0, .halign = HAlign::centre});
    scr_text_outline_small(top.x, top.y + 16, "NEW MULTIPLAYER GAMES FOUND#(Click for more info)");
}

// A repeated call finds the entity that is already there, with its reported names, and only sets
// the delay to the first poll again.
void start_game_search() {
    auto* search = find<obj_active_game_search>();
    (search ? *search : create<obj_active_game_search>()).start();
}

}  // namespace vyx
