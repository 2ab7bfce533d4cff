#pragma once

namespace vyx {

class obj_menu_button;

/// What a menu button does. Room files give the number.
enum class MenuAction {
    start = 1,
    options = 2,
    help = 3,
    editor_or_credits = 4,
    multiplayer = 5,
    carnage = 6,
    challenge = 7,
    bots = 8,
    back = 9,
    player = 10,
    perks_tab = 11,
    clothing_tab = 12,
    trophies_tab = 13,
    weaponry_tab = 14,
    reset_profile = 15,
    button_layout = 16,
    highscores = 17,
    skills_tab = 21,
    quit = 22,
    nothing = 23,
    main_menu = 24,
    reset_skills = 25,
    login = 26,
    difficulty = 27,
    redeem_codes = 28,
    host_or_chat = 29,
};

/// The rank from which CHALLENGE can be played.
inline constexpr int challenge_rank = 10;

/// Carries out a button's action. Where the pointer is decides between the action and its explanation.
void run_menu_action(obj_menu_button& button);

/// What the pad's Y does while a button with that action stands in the room.
void run_menu_shortcut(MenuAction action);

/// Takes one bot fewer (-1) or more (1) along, as far as the phones found allow, and stores the count.
void change_bot_count(int step);

/// The pad's B.
void go_back_by_pad();

/// An Android's Back key.
void go_back_by_key();

/// Goes to the login screen, or says that there is no connection.
void open_login_screen();

/// Phones and tablets have no level editor, and show the credits in its place.
bool credits_replace_editor();

}  // namespace vyx
