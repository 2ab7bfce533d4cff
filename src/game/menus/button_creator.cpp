/*
 * Fills a menu room with its buttons shortly after it is entered, then watches for pads on each
 * step and draws the balance, the profile questions and the fading cover. Buttons are made from an
 * alarm, according to the room. A damaged profile is handled by a later alarm, and the reason for
 * the logout passes through shared state to the creator of the next room. Questions come in
 * through ask_profile_question() and are put again on each draw until they are answered.
 */
#include "game/menus/button_creator.hpp"

#include <algorithm>
#include <utility>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/guard.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/profile.hpp"
#include "game/core/text.hpp"
#include "game/core/unlocks.hpp"
#include "game/menus/career_ticker.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/player_card.hpp"
#include "game/menus/select_map.hpp"
#include "game/menus/splash.hpp"
#include "game/rounds/goals.hpp"
#include "wire/names.hpp"

namespace vyx {

namespace {

constexpr int skill_reset_price = 3;
constexpr int skill_points_per_overkill = 40;

constexpr double fade_in_step = 0.1;
constexpr int coin_rest_frames = 260;  ///< Between two spins of the balance's coin.
constexpr double coin_spin_speed = 0.7;

/// A profile starts with 1 XP and never loses it all, so one with none has been damaged.
bool profile_looks_corrupted() {
    return global().rank_xp() <= 0;
}

/// Resetting a profile enters the main menu afresh, so the reason for it is told there.
struct PendingLogoutNotice {
    bool due = false;
};

bool in_any_room(std::initializer_list<RoomId> rooms) {
    return std::ranges::any_of(rooms, in_room);
}

/// Whether the room leads to the player room, and shows what there is to spend in it.
bool offers_player_room() {
    // Lists the rooms without it, so a new menu room gets the PLAYER button and the balance unless
    // it is added here.
    return !in_any_room({room_settings, room_help, room_credits, room_select_map, room_player, room_login,
                         room_main_menu, room_button_layout, room_control_schemes});
}

// The buttons of each room

obj_menu_button& make_button(MenuAction action, std::string_view label, Vec2 at) {
    auto& made = create<obj_menu_button>(at);
    made.button = action;
    made.text = label;
    return made;
}

/// One that slides in from the right, under those made at the same height before it.
obj_menu_button& add_button(MenuAction action, std::string_view label, double y) {
    // Starts 64 beyond the room's right edge, out of sight.
    return make_button(action, label, {room().width + 64, y});
}

void focus_first(obj_menu_button& button) {
    // Without a gamepad no button starts out selected.
    button.seelected = on_gamepad();
}

void make_main_menu() {
    constexpr double y = 100;
    focus_first(add_button(MenuAction::start, "START", y));
    add_button(MenuAction::options, "OPTIONS", y);
    add_button(MenuAction::editor_or_credits, credits_replace_editor() ? "CREDITS" : "LEVEL EDITOR", y);
    if (global().platform != Platform::touch && !device().is_ios_or_android())
        add_button(MenuAction::quit, "QUIT", y);
}

void make_mode_menu() {
    constexpr double y = 64;
    add_button(MenuAction::help, "HELP", y - 39);
    focus_first(add_button(MenuAction::carnage, "CARNAGE", y));
    add_button(MenuAction::challenge, "CHALLENGE", y);
    add_button(MenuAction::multiplayer, "MULTIPLAYER ", y);
    add_button(MenuAction::bots, "BOTS", y);
    add_button(MenuAction::back, "BACK", y);
}

void make_map_menu() {
    add_button(MenuAction::back, "BACK", 216);
    const Vec2 top{room().width / 2, 0};
    if (in_challenge()) {
        make_button(MenuAction::highscores, "HIGHSCORES", top);
    } else {
        // Matches the difficulty that on_create() sets on entering the room.
        make_button(MenuAction::difficulty, "NORMAL   ", top);
    }
    create<obj_select_map>(room().box().centre());
}

void make_lobby_menu() {
    const double y = room().height - 138;
    focus_first(add_button(MenuAction::host_or_chat, "CHAT", y));
    add_button(MenuAction::back, "BACK", y);
}

// The profile

void reset_skills() {
    // The price is taken first; if that fails, no skill is touched.
    if (!spend_vyx_points(skill_reset_price)) return;
    // The points are worked out afresh, not added to what is left: level 10 with 2 overkills gives
    // 9 + 80 = 89.
    scr_ini_write_real("rank", "skillpoints",
                       global().rank_level() - 1.0 + skill_points_per_overkill * overkill_count());
    // Relies on the skills from gun_expert to handyman having consecutive values.
    for (int skill = static_cast<int>(Skill::gun_expert); skill <= static_cast<int>(Skill::handyman); ++skill)
        set_skill_level(static_cast<Skill>(skill), 0);
}

// Gamepad mode

void enter_gamepad_mode(int pad) {
    // All of this is set before the restart, so that the room is built again with the pad in
    // charge.
    global().using_gamepad = true;
    global().ask_question = false;
    global().platform = Platform::gamepad;
    global().controller = pad;
    restart_room();
}

void watch_for_gamepad() {
    Globals& g = global();
    for (int pad = 0; pad < pad_slots; ++pad) {
        const bool connected = device().is_desktop() && pad_connected(pad);
        // A pad that was in use before takes over again as soon as it is connected, while another
        // has to press START.
        const bool chosen_before = connected && g.using_gamepad && pad == g.controller;
        if (chosen_before || pad_pressed(pad, PadButton::start)) return enter_gamepad_mode(pad);
        // The exchange comes last in the condition, so an open dialog does not use up the one
        // announcement.
        if (connected && !g.ask_question && std::exchange(g.inform_gamepad, false)) {
            scr_show_message(
                "Gamepad was detected!#If you want to play VYX-Revenax with your gamepad,#please press "
                "*START*");
        }
    }
}

}  // namespace

void obj_menu_button_creator::on_create() {
    depth = menu_depths::creator;
    if (in_room(room_game_settings)) {
        offer_daily_mission();
        create<PlayerCard>();
        if (on_gamepad()) create<obj_mode_info>();
    }
    create<obj_menu_achievements>(position());
    global().difficulty = Difficulty::normal;
    // The player room is left out, so last_room still names the menu room visited before it.
    if (!in_room(room_player)) global().last_room = room().id;
    global().accuracy_ = rated_accuracy(read_shot_record());
    // Later than the buttons, which come after 1 frame, so make_buttons() has already looked for a
    // pending notice by then.
    if (profile_looks_corrupted() && in_room(room_main_menu)) logging_out.set(5);
    // Pads already present are noted here, so that only those plugged in later are traced.
    for (int pad = 0; pad < pad_slots; ++pad) known_pads[pad] = pad_connected(pad);
    making_buttons.set(1);
}

bool obj_menu_button_creator::faded_in() const {
    return at_most(white_alpha, 0);
}

void obj_menu_button_creator::make_buttons() {
    if (offers_player_room())
        make_button(MenuAction::player, "PLAYER", {79, 23}).depth = menu_depths::player_button;
    if (in_room(room_main_menu)) make_main_menu();
    if (in_room(room_game_settings)) make_mode_menu();
    if (in_room(room_select_map)) make_map_menu();
    if (in_room(room_mp_lobby)) make_lobby_menu();
    if (in_any_room({room_help, room_settings})) add_button(MenuAction::back, "BACK", room().height - 96);
    if (in_room(room_player)) add_button(MenuAction::back, "BACK", 221);
    if (in_room(room_login)) add_button(MenuAction::back, "CONTINUE", 221);
    // The exchange clears the flag, so the notice is given once.
    if (std::exchange(shared<PendingLogoutNotice>().due, false)) explain_logout();
}

/// The profile is wiped only once a copy of it is safe.
void obj_menu_button_creator::log_out_corrupted_profile() {
    const bool copied = files().copy(profile_file, "corrupted_profile.dat");
    // The player is logged out whether or not the copy worked. If it failed, the profile is kept
    // and the reason is told at once; otherwise it is left for the creator of the fresh main menu.
    global().online_status = false;
    scr_save_password("");
    global().rank_name = wire::guest_name;
    if (!copied) return explain_logout();
    scr_reset_profile();
    shared<PendingLogoutNotice>().due = true;
}

void obj_menu_button_creator::explain_logout() {
    scr_show_message(
        "Dangit!#It looks like your profile file is corrupted.#You have been logged out to prevent the cloud "
        "profile#from corrupting. Please, try to login again.");
    // From now on on_step() waits for the dialog to close and then goes to the login screen.
    profile_error = true;
}

void obj_menu_button_creator::trace_new_pads() {
    for (int pad = 0; pad < pad_slots; ++pad) {
        // The exchange stores the new state and returns the old, so only a change from absent to
        // connected gets through. A pad that is pulled out and plugged in again is traced again.
        if (std::exchange(known_pads[pad], pad_connected(pad)) || !known_pads[pad]) continue;
        trace("Event = gamepad discovered");
        trace(fmt::format("Pad = {}", pad));
    }
}

void obj_menu_button_creator::on_step() {
    trace_new_pads();
    if (profile_error) {
        if (!global().ask_question) go_to_room(room_login);
    } else if (!on_gamepad() && !exists<obj_quillmoss>()) {
        watch_for_gamepad();
    }
}

void obj_menu_button_creator::on_draw() {
    if (ask && !in_room(room_login)) ask_question();
    if (offers_player_room() || in_room(room_player)) draw_balance();
    // The cover is drawn after the balance, so the balance fades in with the room. At 0.1 a draw
    // it is gone after about ten.
    if (faded_in()) return;
    draw_black_cover(white_alpha);
    white_alpha -= fade_in_step;
}

void obj_menu_button_creator::ask_question() {
    const bool whole_profile = question == ProfileQuestion::reset_profile;
    // Checked before the question is put, so a player short of points gets the message instead.
    // Resetting the whole profile costs nothing.
    if (!whole_profile && global().vyx_points() < skill_reset_price) {
        ask = false;
        scr_show_message("Not enought (3) VYX-Points!");
        return;
    }
    const Answer answer =
        scr_show_question(whole_profile ? "Are you sure?#This will reset ALL your data!"
                                        : "Are you sure?#This will reset your skill points!#(Cost: 3 VYX-P)",
                          ask);
    // No answer yet: ask stays set and the next draw asks again.
    if (answer == Answer::none) return;
    // The question is closed and cleared before the answer is acted on, so it is not put again
    // afterwards. Any answer but the first changes nothing.
    close_dialog();
    ask = false;
    if (answer == Answer::first) whole_profile ? scr_reset_profile() : reset_skills();
}

void obj_menu_button_creator::draw_balance() {
    draw_sprite(spr_vyx_points_icon, pojo_image, room().width - 64, 33);
    const PenScope lettering({.font = font_menu, .halign = HAlign::right});
    scr_text_size(room().width - 96, 18, std::to_string(global().vyx_points()), 1.3);

    if (pojo_timer > 0) {
        --pojo_timer;
    } else if (pojo_image += coin_spin_speed; at_least(pojo_image, frame_count(spr_vyx_points_icon))) {
        pojo_image = 0;
        pojo_timer = coin_rest_frames;
    }
}

void ask_profile_question(ProfileQuestion question) {
    // In a room without a creator the request is dropped.
    if (auto* creator = find<obj_menu_button_creator>()) {
        creator->question = question;
        creator->ask = true;
    }
}

}  // namespace vyx
