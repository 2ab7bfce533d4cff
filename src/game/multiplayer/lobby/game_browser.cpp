/*
 * Finds games to join and gathers the settings for hosting one. An alarm asks the web service by
 * turns for the list and for a relay's address, and the replies come back through `on_http`, while
 * LAN hosts are heard through `on_network`. A choice either changes a setting, opens a question
 * that `ask_questions` repeats in each step until it is answered, or picks a game. Joining and
 * hosting run from alarms, refuse to start beside an existing session, and move the lobby to the
 * waiting room.
 */
#include "game/multiplayer/lobby/game_browser.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/session.hpp"
#include "wire/names.hpp"
#include "wire/packet.hpp"

namespace vyx {

namespace {

constexpr std::string_view still_searching = "Updating game list. . .";
constexpr std::size_t longest_password = 10;

constexpr double first_poll = 5;
/// While the player is away from the lobby room, or not logged in.
constexpr double idle_poll_period = 180;
/// Between a request for the list and one for the relay's address.
constexpr double online_poll_period = 65;

std::string default_server_name() {
    return global().rank_name + " server";
}

std::string server_name_from(const std::string& typed) {
    // A name that is too long is replaced by the default, not cut.
    return typed.empty() || character_count(typed) > wire::longest_game_name ? default_server_name() : typed;
}

std::string password_from(std::string_view typed) {
    const std::string password = wire::reduced(typed);
    // Measured after reduction: ten characters are kept, while eleven leave the password blank.
    return password.size() > longest_password ? "" : password;
}

/// What stands in the way of hosting online; empty if nothing does.
std::string_view online_obstacle(std::string_view relay_address) {
    if (!global().network_on) return "Please, check your internet connection#and try again!";
    if (!global().online_status) return login_needed;
    if (relay_address.empty())
        return "No available servers found.#(Servers might be full)#Please try again later.";
    return {};
}

}  // namespace

void GameBrowser::on_create() {
    server_name = default_server_name();
    search_string = last_search_string = still_searching;
    broadcast_server = network().receive_broadcasts(net_settings().udp_port);
    polling.set(first_poll);
}

void GameBrowser::on_step() {
    // Pulls the view back when the list has shrunk and otherwise leaves it. At spot 3, five games
    // give 1, twenty give 3 and two give 0. The spot is the upper bound here, so it must not be
    // negative, which `can_scroll` sees to.
    serverlist_spot = std::clamp<int>(std::ssize(games) - games_shown, 0, serverlist_spot);
    ask_questions();
}

// The list

void GameBrowser::poll() {
    // The slow period is set first, so that both early returns keep it. A poll that sends a
    // request shortens it at the end.
    polling.set(scaled_frames(idle_poll_period));
    if (!in_room(room_mp_lobby)) return;

    advance_search_text();
    if (!global().online_status) {
        // With the step in `advance_search_text` this makes 3 a poll, so a player who is not
        // logged in reads that no games were found at the third poll.
        search_timer += 2;
        games.clear();
        return;
    }
    if (list_is_next) {
        online_servers = request_game_list();
    } else {
        alive_servers = request_relay_address();
    }
    // The address is asked for first, as the flag starts out false. After that each of the two is
    // renewed at every second poll.
    list_is_next = !list_is_next;
    polling.set(scaled_frames(online_poll_period));
}

void GameBrowser::advance_search_text() {
    constexpr int hopeful_polls = 6;
    constexpr int polls_in_all = 10;
    // Counting from 0, polls 1 to 6 show the hopeful text and 7 to 9 the other. The tenth starts
    // the count again but leaves the text, which changes back at the eleventh.
    if (++search_timer >= polls_in_all) {
        search_timer = 0;
    } else {
        search_string = search_timer <= hopeful_polls ? still_searching : "No available games found";
    }
}

void GameBrowser::on_http(const HttpReply& reply) {
    // The id is that of the latest request, so a late reply to an older one is ignored. The whole
    // list is replaced, and LAN games return to it when they are next heard.
    if (reply.id == online_servers) games = games_in(reply);
    if (reply.id == alive_servers && reply.ok && question != Question::join_password)
        relay_address = relay_address_in(reply);
}

void GameBrowser::on_network(const NetEvent& event) {
    if (event.kind != NetEvent::Kind::datagram || event.socket != broadcast_server.id()) return;
    const auto name = wire::decode_discovery(event.bytes);
    // Hosts may call out repeatedly, so an address is entered once. The limit holds back LAN
    // games, not the length of the web service's list.
    if (!name || games.size() >= most_games ||
        std::ranges::count(games, event.address, &ListedGame::address) > 0)
        return;
    games.push_back({*name, wire::no_password, event.address, Transport::lan});
}

bool GameBrowser::can_scroll(int step) const {
    return step < 0 ? serverlist_spot > 0 : serverlist_spot + games_shown < std::ssize(games);
}

void GameBrowser::scroll(int step) {
    if (can_scroll(step)) serverlist_spot += step;
}

// Choices

void GameBrowser::choose(LobbyItem item) {
    play_click();
    if (item.column == LobbyColumn::settings) {
        change(static_cast<Setting>(item.row));
    } else {
        // The row counts from the top of the view: with the spot at 3, row 1 is game 4, counted
        // from 0.
        pick(games.at(serverlist_spot + item.row));
    }
}

void GameBrowser::change(Setting setting) {
    if (setting == Setting::name) question = Question::server_name;
    if (setting == Setting::password) question = Question::host_password;
    if (setting == Setting::lan) lan_enabled = !lan_enabled;
    if (setting == Setting::search) {
        global().ags_enabled = !global().ags_enabled;
        scr_ini_write_real("settings", "ags", global().ags_enabled);
    }
}

void GameBrowser::pick(const ListedGame& game) {
    if (game.address.empty()) return;
    // Copied, because a new list may replace `games` before the password is typed or the alarm
    // goes off.
    picked = game;
    join_password.clear();
    if (picked.locked()) {
        question = Question::join_password;
    } else {
        joining.set(1);
    }
}

void GameBrowser::ask_questions() {
    bool ask = true;
    const auto answered = [this](Answer answer) {
        // An answer of whatever kind closes the question; `none` means that the dialog is still
        // open, and the same question is put again in the next step.
        if (answer != Answer::none) question = Question::none;
        return answer != Answer::none;
    };
    switch (question) {
        case Question::server_name:
            if (answered(scr_get_string(
                    "Enter your server name #(this is what other people will see on the lobby)", "", ask)))
                server_name = server_name_from(global().string_val);
            break;
        case Question::host_password:
            if (answered(get_password(
                    "(Leave this as blank if you don't want to use password)#Enter password:", "", ask)))
                host_password = password_from(global().string_val);
            break;
        case Question::join_password:
            if (answered(get_password("Enter password for " + picked.name, "", ask))) {
                // Reduced as the host's own password is in `password_from`, so that both are in
                // the same form when compared.
                join_password = wire::reduced(global().string_val);
                joining.set(5);
            }
            break;
        case Question::none: break;
    }
}

// Starting a session

void GameBrowser::host() {
    if (exists<Session>()) return;
    // A LAN game needs neither login nor relay, so an obstacle counts only with LAN switched off.
    if (const std::string_view obstacle = online_obstacle(relay_address); !lan_enabled && !obstacle.empty()) {
        scr_show_message(obstacle);
        return;
    }
    roster()[host_slot] = own_roster_entry();  // The player room may have changed it.
    const Transport transport = lan_enabled ? Transport::lan : Transport::relay;
    // The page stays in place if hosting could not start.
    if (start_hosting({transport, relay_address, server_name, host_password}))
        enter_lobby_phase(LobbyPhase::waiting_room);
}

void GameBrowser::join() {
    if (exists<Session>()) return;
    if (!picked.admits(join_password)) {
        scr_show_message("Wrong password!");
        return;
    }
    // This only notes the phase. The lobby replaces the page in its end step, so `picked` and
    // `join_password` are still there for the next call.
    enter_lobby_phase(LobbyPhase::waiting_room);
    start_joining({picked.transport, picked.address, picked.name, join_password});
}

}  // namespace vyx
