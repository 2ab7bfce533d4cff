#pragma once

namespace vyx {

/// What a multiplayer game shows over the HUD: the countdown back to the lobby, the players' table, the bar
/// that stands in for the pause menu, the chat line and the lost-connection screen.
class MultiplayerOverlay {
public:
    /// Draws it and takes its input. A button of the bar clears `ask`, the pause request.
    void run(bool& ask);

private:
    void draw_lost_connection();

    double runner_frame = 0;
};

}  // namespace vyx
