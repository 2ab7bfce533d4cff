#pragma once

#include "engine/scene/entity.hpp"
#include "game/editor/blocks.hpp"

namespace vyx {

/// Runs the level editor: turns drags and clicks into blocks and pieces, and asks before it is left.
class obj_editor final : public Entity {
public:
    enum class Mode { idle, placing, erasing };

    Mode mode = Mode::idle;

private:
    void on_create() override;
    void on_input() override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;

    void refresh_caption();
    void ask_about_leaving();
    void show_notice();

    void start_drag();
    void continue_drag();
    void place();
    void mark_for_erasing();
    void end_drag();
    CellRange dragged_cells() const { return CellRange::between(start, end); }

    void draw_drag() const;

    Cell start;  ///< Of the drag.
    Cell end;
    bool ask_to_esc = false;

    Alarm captioning{this, &obj_editor::refresh_caption};
};

}  // namespace vyx
