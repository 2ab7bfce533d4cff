#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ids.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/math/geometry.hpp"
#include "engine/system/shared.hpp"
#include "game/core/balance.hpp"
#include "game/core/centre_latch.hpp"
#include "game/core/perks.hpp"
#include "game/core/trophies.hpp"
#include "game/rooms.hpp"
#include "game/weapons/weapon_code.hpp"
#include "wire/names.hpp"

namespace vyx {

inline constexpr std::string_view offline_version = "1.4.0";
inline constexpr std::string_view minor_version = "1";
inline constexpr std::string_view mp_version = "0.74";  ///< Of the multiplayer protocol.

/// What the game is played with.
enum class Platform { touch = 1, desktop = 3, gamepad = 4 };

enum class GameMode { carnage = 2, challenge = 3 };

enum class Difficulty { normal, easy };

/// Whether the touch sticks stand still or open under the finger.
enum class ControlScheme { fixed = 1, floating = 2 };

/// The answer to a dialog.
enum class Answer {
    none = 0,    ///< Still waiting.
    first = 1,   ///< OK, yes, continue.
    second = 2,  ///< No, back; restart in the pause menu.
    third = 3,   ///< Quit in the pause menu.
};

/// `controller2` while player 2 has no pad.
inline constexpr int no_pad = -2;

inline constexpr int max_bots = 3;

/// The allies that stand: bots, player 2 and remote players, at most `max_bots`. Read anywhere, but written
/// by `count_standing_allies` alone, which counts them afresh, so no count outlives an ally who has gone.
class StandingAllies {
public:
    operator int() const { return count_; }

private:
    friend void count_standing_allies();
    int count_ = 0;
};

struct PlayTime {
    /// More than a lifetime of play, and far from where counting on would overflow.
    static constexpr int most_hours = 999'999;

    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The state that outlives rooms or that several parts of the game share. What only one folder needs, it
/// keeps in a `shared` struct of its own. The balance is read here too, as `global().money()`.
struct Globals : Balance {
    // Device and session.
    Platform platform = Platform::desktop;
    int controller = 2;                 ///< Player 1's pad slot.
    int controller2 = no_pad;           ///< Player 2's pad slot.
    bool using_gamepad = false;         ///< Gamepad mode was chosen in this run of the program.
    bool inform_gamepad = true;         ///< The menus have yet to mention gamepad mode.
    bool steam_api = false;             ///< Steam is ready for achievements, screenshots and the Workshop.
    RoomId last_room = room_main_menu;  ///< Where the player room's back button leads.
    bool edit_mode = false;             ///< The game was started from the editor, and quitting returns there.

    // Options.
    double sfx_gain = 1;
    double music_gain = 1;
    double music_volume = 1;  ///< `music_gain` as it was at start-up.
    bool vibration = true;
    bool shake_enabled = true;
    bool performance = true;  ///< High quality: more zombies at once, decals, casings.
    bool effects = true;      ///< Shadows, dust and sparks.
    bool bloodandgore = true;
    bool flyingheads = true;
    ControlScheme control_scheme = ControlScheme::fixed;
    bool allow_aim = true;
    bool ags_enabled = true;  ///< The background search for multiplayer games.

    // Dialogs.
    bool ask_question = false;      ///< A dialog or another modal panel is open.
    Answer vastaus = Answer::none;  ///< The open dialog's answer.
    std::string string_val;         ///< What was typed into a text entry.
    int max_amount = 10;            ///< The amount picker's upper bound.
    bool backbut = true;            ///< Backspace and the pad may answer: the press that opened it is over.
    int selected_button = 1;        ///< The button under the pad's highlight, from 1.
    CentreLatch stick_armed{true};  ///< For the dialogs' and the keyboard's cursors.

    // Profile, besides the balance.
    std::string rank_name = wire::guest_name;
    int kills = 0;  ///< In all games.
    PlayTime time;
    double accuracy_ = 100;  ///< Percent.
    std::array<bool, trophy_count> trophy{};
    std::array<bool, last_stored_perk + 1> perk{};  ///< Perks owned, by number.
    Perk perk_selected = Perk::none;
    Perk perk_selected2 = Perk::none;
    std::array<bool, builtin_maps.size()> content_m{true};  ///< Maps unlocked, by index.
    std::array<int, 8> cha{};  ///< The best CHALLENGE medal by map index, 0 to 4. The last two are spare.
    std::array<bool, 3> map_bot{};  ///< Phones found, by map index.
    int found_bots = 0;             ///< Phones found in all: how many bots may be taken along.
    int clothing_hair = 0;
    int clothing_torso = 0;
    Colour pants_color = Colour::black;  ///< Black leaves the pants undyed.
    std::string task;                    ///< Today's mission in words; empty once it is done.

    // Online.
    bool network_on = false;      ///< The web service answers.
    bool online_status = false;   ///< Logged in to the cloud account.
    std::string player_id = "0";  ///< The cloud password, or "0". Never trace it.

    // The next game, as chosen in the menus.
    GameMode gamemode = GameMode::carnage;
    Difficulty difficulty = Difficulty::normal;
    int botti = 0;            ///< Bots to take along.
    int cheat_money = 0;      ///< Extra money at the start.
    WeaponCode cheat_weapon;  ///< Starts in the second slot.
    bool cheater = false;     ///< A cheat word was typed.

    // The game being played.
    int level = 1;  ///< The round.
    int points = 0;
    int bots = 0;                 ///< Allies that joined: bots, player 2 and remote players.
    StandingAllies alive_bots;    ///< Those of them that stand.
    int total_zombies = 0;        ///< Of this wave and not yet dead, queued ones included.
    int active_zombies = 0;       ///< Of this wave and in the room.
    int unactive_zombies = 0;     ///< Of this wave and queued.
    int active_zombielimit = 8;   ///< The most that may be in the room.
    int active_zombieamount = 0;  ///< In the room, the tank included.
    double temp_grip = 0;         ///< The damage power-up's bonus.
    double adrenaline = 0;        ///< The adrenaline power-up's bonus to the guns' animation speed.
    int giga_kills = 0;           ///< GGG-Gannon kills in the running streak.
    int flame_kills = 0;          ///< Kills by fire in this game.
    int crawlers = 0;             ///< Zombies that lost their legs in this game.
    int flames = 0;               ///< This machine's own flames alive.
    int ammo_stuff = 0;           ///< Casings and explosive shells alive.
    int door_cost = 200;
    int door_unlock = 5;  ///< The round from which the next door is for sale.
    int doors_total_amount = 0;
    std::vector<Vec2> spawn_pos;  ///< The map's spawn places, in the order that packets count them.
    SoundId map_music = SoundId::none;
    SoundId music_playing = SoundId::none;
    double sound_volyme = 1;  ///< The gain that the music returns to after a voice line.

    // Multiplayer.
    int mp_id = 0;           ///< Our roster slot: 1 on the host, 2 to 4 on a joiner, else 0.
    bool join_game = false;  ///< We entered a running game and have yet to ask for its state.
};

inline Globals& global() {
    return shared<Globals>();
}

inline bool in_challenge() {
    return global().gamemode == GameMode::challenge;
}
inline bool on_easy() {
    return global().difficulty == Difficulty::easy;
}
/// The game is played with a pad.
inline bool on_gamepad() {
    return global().platform == Platform::gamepad;
}

/// The pad slot to read for player 1: none unless the game is in gamepad mode.
inline int player1_pad() {
    return on_gamepad() ? global().controller : no_pad;
}

/// The same for player 2.
inline int player2_pad() {
    return on_gamepad() ? global().controller2 : no_pad;
}

}  // namespace vyx
