#include "game/core/save_warning.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "game/core/debug.hpp"
#include "game/core/dialog.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {

namespace {

struct FailedSaves {
    bool reported = false;
};

/// Waits, through any change of room, for a quiet moment in which to show the warning.
class obj_save_warning final : public Entity {
    /// Longer than the gap between two dialogs that follow one another.
    static constexpr int quiet_frames_needed = 10;

    void on_create() override { persistent = true; }
    void on_room_start() override { quiet_frames = 0; }

    void on_end_step() override {
        quiet_frames = global().ask_question || pause_requested() ? 0 : quiet_frames + 1;
        if (quiet_frames < quiet_frames_needed) return;
        scr_show_message(
            "Unable to save your progress!#The disk may be full, or the game's folder read-only.");
        destroy();
    }

    int quiet_frames = 0;
};

}  // namespace

void report_failed_save(std::string_view path) {
    if (path != bug_log_file && !std::exchange(shared<FailedSaves>().reported, true))
        create<obj_save_warning>();
}

}  // namespace vyx
