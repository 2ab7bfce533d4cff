#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

enum class LobbyPhase { game_list = 1, waiting_room = 2, map_vote = 3 };

/// The buttons of the bar that stands in for the pause menu.
enum class PauseBarButton { chat = 1, resume = 2, disconnect = 3 };

/// Exists for as long as the player is in multiplayer: in the lobby, in the player room and through games.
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
    void relay_end_countdown();

    /// The fade is over: clears ready flags, votes and kills, and goes back to the waiting room.
    void return_from_game();
};

/// The table of players, kills and money that is shown over a game.
void scr_draw_player_stats();

/// Starts the background search for games, after a login.
void start_game_search();

}  // namespace vyx
