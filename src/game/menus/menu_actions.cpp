/*
 * Turns a menu action into its effect: a change of room, a message, a new panel or a changed
 * setting. run_menu_action serves the chosen button and run_menu_shortcut the pad's Y, and both
 * share helpers such as pick_room and toggle_difficulty. Choices for the next game go into the
 * global state, where they outlast the room. The ways back by button, pad and key share
 * room_behind, but once the lobby is past its list of games, the button and the key ask first.
 */
#include "game/menus/menu_actions.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/sound.hpp"
#include "game/menus/button_creator.hpp"
#include "game/menus/fades.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/select_map.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/online/highscores.hpp"
#include "game/online/redeem_codes.hpp"
#include "wire/names.hpp"

namespace vyx {

namespace {

/// A button's info icon and its arrows lie at least this far from its middle.
constexpr double icon_reach = 50;

constexpr std::string_view about_multiplayer =
    "MULTIPLAYER:##PLAY WITH OTHER PEOPLE AROUND THE WORLD#(NOTE! MULTIPLAYER MODE REQUIRES GOOD#"
    "INTERNET CONNECTION!)";
constexpr std::string_view no_strangers =
    "A \"Stranger\" cannot play in an multiplayer mode.#Please login/register to VYX-Cloud before playing.#"
    "(OPTIONS -> login/register)";
constexpr std::string_view about_carnage =
    "CARNAGE!!#Traditional VYX gameplay! Rank up and unlock new stuff!";
constexpr std::string_view about_challenge =
    "CHALLENGE:##LET'S SEE HOW YOU STACK UP AGAINST THE WORLD? #(This gamemode has online highscores)";
// The level is written out, so it has to change together with `challenge_rank`.
constexpr std::string_view challenge_locked =
    "Sorry, but challenge mode is not for the weak ones.#Challenge mode will be unlocked in level 10.";
constexpr std::string_view about_bots =
    "Need some backup?#In this zombie apocalypse, you simply don't have any friends.#"
    "There are some survivors, like you, though, but you need#"
    "a way to contact them. You can find some old mobile phones#"
    "hidden in the levels. With the found phones,#you are able to call some backup if you like.";
constexpr std::string_view about_normal = "NORMAL GAME DIFFICULTY#Nothing special here.";
constexpr std::string_view about_easy =
    "EASY GAME DIFFICULTY#This is for players, who are not familiar with VYX-Revenax,#"
    "or you just wan't to have fun and take it easy.\r\n"
    "NOTE! When playing on Easy difficulty, your level cap is 10,#and you can't get some of the trophies.";

bool points_at_info(const obj_menu_button& button) {
    // On a gamepad the pointer does not count, so there a button always acts. Otherwise, for a
    // button at x 300, everything up to and including 250 is the icon.
    return !on_gamepad() && mouse().x <= button.x - icon_reach;
}

void pick_room(RoomId id) {
    play_pick();
    go_to_room(id);
}

// The next game

/// A game mode, as its button offers it.
struct ModeOffer {
    GameMode mode;
    RoomId leads_to;
    std::string_view info;
    // Shown when the mode is not allowed. Carnage leaves it empty, as its button passes `allowed`
    // as true.
    std::string_view refusal;
};

constexpr ModeOffer carnage_offer{GameMode::carnage, room_select_map, about_carnage, {}};
constexpr ModeOffer challenge_offer{GameMode::challenge, room_select_map, about_challenge, challenge_locked};
// Multiplayer has no mode of its own: it sets carnage and differs in the room it leads to.
constexpr ModeOffer multiplayer_offer{GameMode::carnage, room_mp_lobby, about_multiplayer, no_strangers};

void choose_mode(const obj_menu_button& button, const ModeOffer& offer, bool allowed) {
    play_pick();
    // The icon is tested before the lock, so a mode that is still locked can be read about.
    if (points_at_info(button)) {
        scr_show_message(offer.info);
    } else if (!allowed) {
        scr_show_message(offer.refusal);
    } else {
        global().gamemode = offer.mode;
        go_to_room(offer.leads_to);
    }
}

void toggle_difficulty() {
    global().difficulty = on_easy() ? Difficulty::normal : Difficulty::easy;
}

void choose_difficulty(const obj_menu_button& button) {
    stop_sound(snd_shotgun_reload);
    play_click();
    if (points_at_info(button)) {
        // Explains the difficulty that is set now, and leaves it unchanged.
        scr_show_message(on_easy() ? about_easy : about_normal);
    } else {
        toggle_difficulty();
    }
}

int bot_arrow_pointed_at(const obj_menu_button& button) {
    // For a button at x 400, a pointer at 340 is on the left arrow and one at 460 on the right.
    // From 350 to 450 it is on neither, and the step is 0.
    const double offset = mouse().x - button.x;
    return std::abs(offset) > icon_reach ? sign(offset) : 0;
}

// Online

void open_highscores() {
    // The scores belong to the map that the carousel shows, so without a carousel nothing opens.
    if (const auto* carousel = find<obj_select_map>()) show_highscores(carousel->current());
}

void open_highscores_if_online() {
    if (global().network_on) {
        open_highscores();
    } else {
        scr_show_message("Unable to connect to the server. .");
    }
}

void host_game_or_chat(const obj_menu_button& button) {
    auto* lobby = find<obj_mp_lobby>();
    // One button serves both purposes, and its label tells which. obj_menu_button::follow_lobby
    // writes these same words, so both places have to change together.
    if (button.text == "CHAT" && !global().ask_question) open_chat_entry();
    if (button.text == "HOST" && lobby && lobby->phase == LobbyPhase::game_list) lobby->host_soon();
}

// Going back

RoomId room_behind() {
    if (in_room(room_player)) return global().last_room;
    if (in_room(room_select_map)) return room_game_settings;
    if (in_room(room_rank)) return room_player;
    return room_main_menu;
}

/// Picking a map fades the music down, and the player may turn back before the map starts.
void sound_the_retreat() {
    play_pick();
    if (music_switched_on()) set_sound_gain(snd_menu, 1, 0.9);
}

void leave_room_or_ask() {
    const auto* lobby = find<obj_mp_lobby>();
    if (lobby && in_room(room_mp_lobby) && lobby->phase != LobbyPhase::game_list) {
        // The first menu button found is told to put the question, and the room stays as it is for
        // now.
        if (auto* host = find<obj_menu_button>()) host->ask_to_disconnect();
    } else {
        go_to_room(in_room(room_help) ? room_game_settings : room_behind());
    }
}

/// The actions that answer with a shot of their own, whatever else is ringing.
void run_profile_action(MenuAction action) {
    // Without a connection, login leads only to a message and gets no shot.
    if (action != MenuAction::login || global().network_on) scr_sound_play(snd_shotgun);
    if (action == MenuAction::reset_profile) ask_profile_question(ProfileQuestion::reset_profile);
    if (action == MenuAction::reset_skills) ask_profile_question(ProfileQuestion::reset_skills);
    if (action == MenuAction::button_layout) go_to_room(room_button_layout);
    if (action == MenuAction::main_menu) go_to_room(room_main_menu);
    if (action == MenuAction::login) open_login_screen();
}

}  // namespace

void run_menu_action(obj_menu_button& button) {
    using enum MenuAction;
    switch (button.button) {
        case start:
            play_pick();
            // Unlike the actions that use pick_room, this one leaves the room only when the fade
            // has turned black.
            create<obj_fade>(button.position()).fadeway = Fadeway::to_next_room;
            break;
        case options: pick_room(room_settings); break;
        case help: pick_room(room_help); break;
        case player: pick_room(room_player); break;
        case editor_or_credits: go_to_room(credits_replace_editor() ? room_credits : room_editor); break;
        case multiplayer:
            choose_mode(button, multiplayer_offer, global().rank_name != wire::guest_name);
            break;
        case carnage: choose_mode(button, carnage_offer, true); break;
        case challenge: choose_mode(button, challenge_offer, global().rank_level() >= challenge_rank); break;
        case bots: change_bot_count(bot_arrow_pointed_at(button)); break;
        case difficulty: choose_difficulty(button); break;
        case highscores: open_highscores_if_online(); break;
        case host_or_chat: host_game_or_chat(button); break;
        // Only flips a flag. The button's own step puts the question, and quits on a yes.
        case quit: button.end_ask = !button.end_ask; break;
        case back:
            sound_the_retreat();
            leave_room_or_ask();
            break;
        case redeem_codes:
            play_pick();
            create<obj_redeem_codes>(button.position());
            break;
        case perks_tab:
        case clothing_tab:
        case trophies_tab:
        case weaponry_tab:
        case skills_tab:
            play_pick();
            // Each of the five actions above needs its row in obj_menu_button::player_tab, since
            // the optional is dereferenced without a test.
            show_player_tab(*button.player_tab());
            break;
        case reset_profile:
        case reset_skills:
        case button_layout:
        case main_menu:
        case login: run_profile_action(button.button); break;
        case nothing: break;
    }
}

// obj_menu_button::read_pad calls this for its button whether that has the focus or not. An action
// not named below does nothing.
void run_menu_shortcut(MenuAction action) {
    if (action == MenuAction::player) pick_room(room_player);
    if (action == MenuAction::highscores && !exists<obj_highscores>()) open_highscores();
    if (action == MenuAction::difficulty) {
        play_pick();
        toggle_difficulty();
    }
}

void change_bot_count(int step) {
    int& bots = global().botti;
    const bool wants_more = step > 0 && bots < max_bots;
    // With 2 bots and 2 phones found, a step of 1 fails here and brings up the explanation below,
    // as long as `max_bots` is higher. At `max_bots` a further step changes nothing. A step of 0
    // only stores the count again.
    if ((step < 0 && bots > 0) || (wants_more && bots < global().found_bots)) {
        play_click();
        bots += step;
    } else if (wants_more) {
        scr_show_message(about_bots);
    }
    scr_ini_write_real("settings", "bots", bots);
}

void go_back_by_pad() {
    // The main menu has no room behind it, and an open question has to be answered first.
    if (in_room(room_main_menu) || global().ask_question) return;
    sound_the_retreat();
    go_to_room(room_behind());
}

void go_back_by_key() {
    // The lobby comes first, as leaving it may need a question. In the main menu the key quits the
    // game, unless a question is up.
    if (exists<obj_mp_lobby>()) {
        leave_room_or_ask();
    } else if (in_room(room_main_menu)) {
        if (!global().ask_question) quit_game();
    } else if (!in_room(room_mp_lobby)) {
        go_back_by_pad();
    }
}

void open_login_screen() {
    if (global().network_on) {
        go_to_room(room_login);
    } else {
        scr_show_message("Please, check you internet connection, and try again");
    }
}

bool credits_replace_editor() {
    return device().is_ios_or_android();
}

}  // namespace vyx
