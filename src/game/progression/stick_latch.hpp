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

    /// For a carousel: -1 is up and 1 is down.
    int read_down() {
        rearm();
        return read(pad_down, down_armed);
    }

    /// For a list, where a held stick also holds the d-pad back.
    int read_list() {
        rearm();
        return down_armed ? read(pad_down, down_armed) : 0;
    }

    /// For a grid, where the stick must come back to its very centre.
    Steps read_both() {
        if (pad_down.centred(player1_pad()) && pad_across.centred(player1_pad())) down_armed = true;
        return {.across = read(pad_across, down_armed), .down = read(pad_down, down_armed)};
    }

    /// For rows that are each stepped sideways. A stick that is held sideways keeps to its row.
    Steps read_rows() {
        rearm();
        const int down = across_armed && down_armed ? read(pad_down, down_armed) : 0;
        if (down != 0) disarm();
        return {.across = across_armed ? read(pad_across, across_armed) : 0, .down = down};
    }

    /// A stick that is being held now counts for nothing.
    void disarm() { across_armed = down_armed = false; }

private:
    static int read(const PadLine& line, bool& armed) {
        const int push = line.stick_push(player1_pad());
        if (!armed || push == 0) return line.press(player1_pad());
        armed = false;
        return push;
    }

    void rearm() {
        across_armed |= pad_across.centred(player1_pad());
        down_armed |= pad_down.centred(player1_pad());
    }

    bool across_armed = true;
    bool down_armed = true;
};

}  // namespace vyx
