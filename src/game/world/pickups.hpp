#pragma once

#include <optional>

#include "engine/scene/entity.hpp"
#include "game/core/unlocks.hpp"
#include "game/rounds/power_ups.hpp"

namespace vyx {

/// A floating power-up, bullet upgrade or crafting material.
class obj_pickup_powerup final : public Entity {
public:
    std::optional<PowerUp> ala;   ///< Which power-up it is, if it is one.
    bool inventory_item = false;  ///< It stays wherever it was put: bought, placed, or sent by a peer.
    bool send = false;            ///< It is to be announced. The host's always are.
};

obj_pickup_powerup& drop_power_up(Vec2 at, PowerUp kind);

/// A random bullet upgrade other than the one in force, unless `may_repeat`.
void drop_bullet_upgrade(Vec2 at, bool may_repeat = false);

void drop_material(Vec2 at, Material material);

/// Cash that lies about until an ally comes near, and then flies to the HUD.
class obj_money final : public Entity {
public:
    double amount = 0;
    bool activated = false;  ///< On its way to the HUD.
};

/// A zombie's coin and bank note, each worth `amount`.
void drop_money(Vec2 at, double amount);

/// Pops an icon up in the middle of the screen, in place of the one showing.
void show_prize(SpriteId sprite, int frame = 0, double angle = 0);

/// Opens the green doors, if it is green itself. In a map file: `colour=green`.
class obj_key final : public Entity {
public:
    Colour mycolor = Colour::white;

private:
    void on_placed(const Directive& line) override;
};

}  // namespace vyx
