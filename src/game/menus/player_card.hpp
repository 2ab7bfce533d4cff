#pragma once

#include <string>

#include "engine/scene/entity.hpp"
#include "game/player/outfit.hpp"

namespace vyx {

/// The side panel of the mode menu: the player's figure, name, rank and daily task.
class PlayerCard final : public Entity {
    void on_create() override;
    void on_draw() override;
    void draw_figure() const;
    void draw_texts() const;

    Outfit outfit;
    SpriteId gun_ico1 = SpriteId::none;  ///< The favourite weapon.
    double xp_bar = 0;                   ///< Percent of the way to the next rank.
};

/// A hint for pad players in the mode menu. It shows while `fade` is set.
class obj_mode_info final : public Entity {
public:
    std::string my_info;
    bool fade = false;

private:
    void on_create() override;
    void on_draw() override;
};

}  // namespace vyx
