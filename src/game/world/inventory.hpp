#pragma once

#include <array>
#include <optional>

#include "engine/scene/entity.hpp"

namespace vyx {

/// The panel from which devices and packs are taken during a game. Whoever creates it sets `ask_question`.
class obj_inventory final : public Entity {
public:
    static constexpr int slots_per_page = 6;

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    Vec2 centre() const;
    double half_height() const;
    void select_under(Vec2 cursor);
    void read_pad(int pad);
    void read_pointer();
    void ask_page_turn(double& arrow);
    void turn_page();
    void use_slot();

    void resize();
    void draw_frame() const;
    void draw_splash() const;
    void draw_slots() const;
    void draw_arrows();

    std::array<int, 2 * slots_per_page> item_amount{};  ///< The stocks, as they were on opening.
    int page = 0;
    std::optional<int> item_selected;  ///< On the page: down the left column, then down the right.
    Vec2 pad_cursor{-32, -48};         ///< From the centre.
    double expand_size = 0;            ///< Half its width.
    bool can_destroy = false;          ///< The press that opened it is over.
    bool do_destroy = false;           ///< It is closing.
    double arrow_l = 1;
    double arrow_r = 1;

    Alarm choosing{this, &obj_inventory::use_slot};
    Alarm turning{this, &obj_inventory::turn_page};
};

}  // namespace vyx
