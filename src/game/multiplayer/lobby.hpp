#pragma once

#include "engine/input/input.hpp"
#include "engine/scene/entity.hpp"
#include "game/multiplayer/lobby/pad_focus.hpp"
#include "game/multiplayer/lobby/page.hpp"

namespace vyx {

/// The buttons of the bar that stands in for the pause menu.
enum class PauseBarButton { chat = 1, resume = 2, disconnect = 3 };

/// Exists for as long as the player is in multiplayer: in the lobby, in the player room and through games. It
/// keeps one page, that of its phase, and hands it the player's clicks.
class obj_mp_lobby final : public Entity {
public:
    LobbyPhase phase = LobbyPhase::game_list;  ///< Stays at the vote while a game runs.
    bool disconnect_ask = false;               ///< The player is being asked whether to leave.
    PauseBarButton ingame_pause_selected = PauseBarButton::resume;

    bool count_end = false;  ///< The countdown back to the lobby is running.
    int end_timer = 0;       ///< Its seconds; below 0 the screen fades out.
    double phase_timer = 0;  ///< Time towards the next count.

    /// Hosts a game in the next frame, from the game list.
    void host_soon();

    /// Takes the pad's focus from the topmost menu button. False if there is nothing here to take it.
    bool take_pad_focus();

    /// The game is over for this player: starts the countdown.
    void start_end_countdown();

    /// `end_timer` has just fallen: the host tells the joiners.
    void relay_end_countdown() const;

    /// The fade is over: clears ready flags, votes and kills, and goes back to the waiting room.
    void return_from_game();

private:
    static constexpr int frames_deaf_after_dialog = 5;

    void on_create() override;
    void on_destroy() override;
    void on_room_start() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

    void open_page();
    void enter_game();
    void reset_after_game();
    void read_lobby_input();
    void read_game_input();
    void draw_session_overlays();

    Handle<LobbyPage> page;
    PadFocus focus;
    Key chat_key = Key::none;
    bool chat_key_armed = false;                   ///< It went down while no dialog or chat line was open.
    int pause_counter = frames_deaf_after_dialog;  ///< Frames for which clicks are still ignored.
    double lobby_white_alpha = 0;                  ///< The flash that opens the waiting room and the vote.
    bool back_from_game = false;

    Alarm resetting{this, &obj_mp_lobby::reset_after_game};
};

inline constexpr std::string_view disconnect_question = "Are you sure you want to disconnect?";

/// Moves the lobby on; its page follows before the frame is drawn.
void enter_lobby_phase(LobbyPhase phase);

/// The table of players, kills and money that is shown over a game.
void scr_draw_player_stats();

/// Starts the background search for games, after a login.
void start_game_search();

}  // namespace vyx
