#pragma once

#include <optional>

#include "engine/scene/entity.hpp"
#include "game/core/unlocks.hpp"
#include "game/rounds/power_ups.hpp"

namespace vyx {

class LocalPlayer;

/// The warning that a pickup is about to go.
struct Blink {
    bool hidden = false;
    double counted = 0;

    /// Switches between shown and hidden at every ten.
    void advance(double amount);
};

/// A floating power-up, bullet upgrade or crafting material. Its sprite says which, and its frame the kind.
class obj_pickup_powerup final : public Entity {
public:
    std::optional<PowerUp> ala;   ///< Which power-up it is, if it is one.
    bool inventory_item = false;  ///< It stays wherever it was put: bought, placed, or sent by a peer.
    bool send = false;            ///< It is to be announced. The host's always are.

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    bool is_power_up() const;
    bool is_misplaced() const;
    void check_place();
    void become_ready();
    bool is_reached() const;
    void age();
    void grant();

    bool can_be_taken = false;
    double life = 36;  ///< Also the icon's alpha.
    double spin = 0;   ///< The drawn angle; the box stays upright.
    double scale = 1;  ///< Of the glow.
    bool swelling = true;
    Blink blink;

    Alarm granting{this, &obj_pickup_powerup::grant};
    Alarm readying{this, &obj_pickup_powerup::become_ready};
    Alarm placing{this, &obj_pickup_powerup::check_place};
};

/// It is lost if it lands in a wall, on another pickup or near an end of the map.
obj_pickup_powerup& drop_power_up(Vec2 at, PowerUp kind);

/// One that stays wherever it is put: bought, taken from the inventory, or announced by a peer.
obj_pickup_powerup& place_power_up(Vec2 at, PowerUp kind);

/// A random bullet upgrade other than the one in force, unless `may_repeat`.
void drop_bullet_upgrade(Vec2 at, bool may_repeat = false);

void drop_material(Vec2 at, Material material);

/// Where collected cash flies, from the view's top left corner. Player 2's money is shown there.
inline constexpr Vec2 cash_target{406, 38};

/// Cash that lies about until an ally comes near, and then flies to the HUD.
class obj_money final : public Entity {
public:
    double amount = 0;
    bool activated = false;  ///< On its way to the HUD.

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    bool is_note() const;
    void tick();
    bool is_picked() const;
    void fly();
    void pay();
    void age();
    void drop_if_unseen();

    int timer = 0;  ///< Ticks lived.
    Blink blink;

    Alarm ticking{this, &obj_money::tick};
    Alarm sight_check{this, &obj_money::drop_if_unseen};
};

/// A zombie's coin and bank note, each worth `amount`.
void drop_money(Vec2 at, double amount);

/// Pops an icon up in the middle of the screen, in place of the one showing.
void show_prize(SpriteId sprite, int frame = 0, double angle = 0);

/// The icon of what was just picked up: it grows, holds for a second and spins away.
class obj_prize final : public Entity {
private:
    enum class Mode { grow, settle, hold, leave };

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void animate();
    void leave() { mode = Mode::leave; }

    Mode mode = Mode::grow;
    double scale = 1;

    Alarm holding{this, &obj_prize::leave};

    friend void show_prize(SpriteId sprite, int frame, double angle);
};

/// Draws an entity's frame as light, in the colour of that family of pickups.
void draw_pickup_glow(const Entity& pickup, double scale, double angle, double alpha);

/// Opens the green doors, if it is green itself. In a map file: `colour=green`.
class obj_key final : public Entity {
public:
    Colour mycolor = Colour::white;

private:
    void on_create() override;
    void on_placed(const Directive& line) override;
    void on_draw() override;
    void meet_player(LocalPlayer& player);
    void take();
};

}  // namespace vyx
