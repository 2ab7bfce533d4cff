#pragma once

#include "game/core/globals.hpp"
#include "game/core/pad_navigation.hpp"

namespace vyx {

/// Turns player 1's pad into single steps: one for each press of the d-pad, and one for each push of the
/// stick out of its centre.
class StickLatch {
public:
    struct Steps {
        int across = 0;
        int down = 0;
    };

    /// For a list: -1 is up and 1 is down.
    int read_down() {
        if (pad_down.centred(player1_pad())) armed = true;
        return read(pad_down);
    }

    /// For a grid.
    Steps read_both() {
        if (pad_down.centred(player1_pad()) && pad_across.centred(player1_pad())) armed = true;
        return {.across = read(pad_across), .down = read(pad_down)};
    }

    /// A stick that is being held now counts for nothing.
    void disarm() { armed = false; }

private:
    int read(const PadLine& line) {
        const int push = line.stick_push(player1_pad());
        if (!armed || push == 0) return line.press(player1_pad());
        disarm();
        return push;
    }

    bool armed = true;
};

}  // namespace vyx
