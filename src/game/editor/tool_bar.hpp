#pragma once

#include <array>
#include <span>

#include "engine/input/input.hpp"
#include "engine/scene/entity.hpp"
#include "game/editor/editor_state.hpp"

namespace vyx {

/// The editor's tool bar, in view 1: chooses the tool and what it places, and opens the pages. It also
/// scrolls and zooms view 0, and draws the cursor there.
class obj_editor_hud final : public Entity {
    /// The choice that the active tool offers.
    struct Palette {
        int* item = nullptr;  ///< From 1. Null for a tool that places nothing.
        int items = 0;
        int* category = nullptr;
        std::span<const PieceCategory> categories;

        void turn(int steps) const;
    };

    /// One of the four ways in which the map can be shifted.
    struct Shift {
        Key key;
        Cell by;
        double alpha = 0;  ///< Of its arrow.
    };

    static constexpr int tool_amount = 7;
    static constexpr int items_beside = 9;  ///< On each side of the chosen one.

    static Palette palette();
    static Box tool_button(int number);
    static Box category_button(int number);
    static Vec2 item_centre(int offset);

    void on_create() override;
    void on_input() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

    void read_arrow_keys();
    void read_click();
    void offer_workshop();

    // tool_bar_drawing.cpp
    static void draw_tools();
    static void draw_categories();
    static void draw_palette();
    void draw_shift_arrows();

    bool ask_workshop = false;
    std::array<Shift, 4> shifts{
        {{Key::up, {0, -1}}, {Key::right, {1, 0}}, {Key::down, {0, 1}}, {Key::left, {-1, 0}}}};
};

}  // namespace vyx
