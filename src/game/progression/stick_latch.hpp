#pragma once

#include "game/core/centre_latch.hpp"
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
        return read(pad_down, down);
    }

    /// For a list, where a held stick also holds the d-pad back.
    int read_list() {
        rearm();
        return down.ready() ? read(pad_down, down) : 0;
    }

    /// For a grid, where the stick must come back to its very centre.
    Steps read_both() {
        down.rearm(pad_down.centred(player1_pad()) && pad_across.centred(player1_pad()));
        return {.across = read(pad_across, down), .down = read(pad_down, down)};
    }

    /// For rows that are each stepped sideways. A stick that is held sideways keeps to its row.
    Steps read_rows() {
        rearm();
        const int step_down = across.ready() && down.ready() ? read(pad_down, down) : 0;
        if (step_down != 0) disarm();
        return {.across = across.ready() ? read(pad_across, across) : 0, .down = step_down};
    }

    /// A stick that is being held now counts for nothing.
    void disarm() {
        across.disarm();
        down.disarm();
    }

private:
    static int read(const PadLine& line, CentreLatch& latch) {
        const int push = line.stick_push(player1_pad());
        return push != 0 && latch.spend() ? push : line.press(player1_pad());
    }

    void rearm() {
        across.rearm(pad_across.centred(player1_pad()));
        down.rearm(pad_down.centred(player1_pad()));
    }

    CentreLatch across{true};
    CentreLatch down{true};
};

}  // namespace vyx
