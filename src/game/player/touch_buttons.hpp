#pragma once

#include <array>

#include "engine/input/input.hpp"
#include "engine/scene/entity.hpp"
#include "game/player/touch_layout.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {

/// A button that keeps its place in player 1's view.
class ScreenButton : public Entity {
public:
    Vec2 offset;  ///< From the view's top left corner.

protected:
    ScreenButton();

    /// Whether a finger on it is in that state, such as `&Pointer::pressed`. Never under a dialog.
    bool touched(bool Pointer::*state) const;

    /// Its place in the view being drawn.
    Vec2 shown_at() const;

    /// The backing of a counter or of an entry of the weapon list, from its outer top corner: the right one,
    /// or the left one when `side` is -1.
    static void draw_plate(Vec2 corner, double side = 1);

    void on_end_step() override;
};

/// The grenade button or the meat button; without a touch screen, their counters.
class obj_virtual_throw_grenade final : public ScreenButton {
public:
    /// The numbers are frames of the buttons' sheet.
    enum class Load { grenade = 0, meat = 1, molotov = 2 };

    void carry(Load own_load);

private:
    void on_step() override;
    void on_draw() override;
    int stock_of(const PlayerGun& gun) const;
    void draw_button(int count) const;
    void draw_counter(int count) const;

    Load load = Load::grenade;
};

/// Opens the inventory: by touch, by its key, or from the pad.
class obj_virtual_inventory final : public ScreenButton {
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

/// Opens the chat entry. It stays only on phones and tablets, in multiplayer.
class obj_virtual_chat final : public ScreenButton {
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

/// One weapon slot: a button on a touch screen, and elsewhere an entry of the list that slides in at the
/// right edge.
class obj_virtual_change_weapons final : public ScreenButton {
public:
    void stand_for(Slot own_slot);

private:
    /// An icon swells and tilts while its slot is in use.
    struct Icon {
        double scale = 0;
        double angle = 0;
    };

    void on_step() override;
    void on_draw() override;
    void slide(const PlayerGun& gun);
    void press(PlayerGun& gun) const;
    void animate(Icon& icon, bool in_use, double f) const;
    void draw_button(const PlayerGun& gun, const Icon& icon) const;
    void draw_entry(const PlayerGun& gun, const Icon& icon) const;
    void draw_icon(const PlayerGun& gun, const Icon& icon, Vec2 at, Colour tint, double alpha) const;
    void slide_away() { go_away = true; }

    Slot slot = Slot::first;
    std::array<Icon, 2> icons;  ///< By view.
    WeaponCode last_weapon;     ///< Empty while the katana is out.
    bool go_away = false;
    int go_away_xx = 0;  ///< How far the list has slid to the right.

    Alarm showing{this, &obj_virtual_change_weapons::slide_away};
};

}  // namespace vyx
