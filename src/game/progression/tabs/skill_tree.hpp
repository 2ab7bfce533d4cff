#pragma once

#include <bitset>

#include "game/progression/grid_tab.hpp"

namespace vyx {

/// Another take on the skills tab, which no room has yet: three by three cells that are unlocked outward from
/// the middle, each from one beside it. Nothing of it is stored.
class obj_skills_shower_new final : public GridTab {
public:
    obj_skills_shower_new();

    bool unlocked(int cell) const { return cells[cell]; }

private:
    static constexpr int side = 3;
    static constexpr int root = side * side / 2;

    void act(int cell) override;
    void draw_icon(int cell, Vec2 at) const override;
    void draw_caption() const override;

    bool can_unlock(int cell) const;
    /// The eight skills stand round the root.
    static int skill_of(int cell) { return cell < root ? cell : cell - 1; }

    std::bitset<side * side> cells{1 << root};
};

}  // namespace vyx
