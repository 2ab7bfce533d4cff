#pragma once

#include <array>

#include "game/progression/tab.hpp"
#include "game/progression/wardrobe.hpp"

namespace vyx {

/// Dresses the player and the three bots, sells hair and tops, and names the bots.
class obj_clothes final : public Tab {
    /// From the top. Those below the name are the garments, in their order.
    enum Row { name_row, hair_row, torso_row, pants_row };
    static constexpr std::array all_rows{name_row, hair_row, torso_row, pants_row};

    static Garment garment_of(Row row) { return static_cast<Garment>(row - hair_row); }

    void on_create() override;
    void on_input() override;
    void on_draw() override;
    void slide() override;
    void read_pointer() override;
    void read_pad() override;

    void step_row(Row row, int way);
    void show_wearer(int wearer);
    void offer(Row row);
    void ask_name();
    void edit_sleeves() const;

    bool for_sale(Row row) const;
    Vec2 arrow_place(Row row, int way) const;
    Vec2 model_place() const;
    bool shows_controls(Row row) const;
    bool shows_arrows(Row row) const;
    void draw_model() const;
    void draw_names() const;
    void draw_controls(Row row) const;
    void draw_arrows(Row row) const;

    int target = 0;                            ///< The wearer on show.
    std::array<int, all_rows.size()> shown{};  ///< By row: the item that is worn, or only tried on.
    Row selected_part = hair_row;              ///< The pad's row.
    int pressed_arrow = 0;                     ///< -1 or 1 while one beside the name is held.
};

}  // namespace vyx
