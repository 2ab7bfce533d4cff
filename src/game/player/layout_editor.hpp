#pragma once

#include "engine/scene/entity.hpp"
#include "game/player/touch_layout.hpp"

namespace vyx {

/// Stands for one touch control in the layout editor, and is dragged about on a grid.
class LayoutPiece : public Entity {
public:
    /// Writes its place to the layout file.
    virtual void store() const = 0;

    /// Goes to the place that the file gives.
    virtual void fetch() = 0;

protected:
    LayoutPiece(SpriteId sprite, int frame);

    virtual void drag_to(Vec2 place) { move_to(place); }

private:
    void on_create() override { fetch(); }
    void on_input() override;
    void on_step() override;

    bool selected = false;
};

/// The piece of a button.
class ButtonPiece : public LayoutPiece {
public:
    void store() const override { store_place(button, position()); }
    void fetch() override { move_to(piece_place(button)); }

protected:
    explicit ButtonPiece(TouchButton own_button);

private:
    void on_draw() override;

    TouchButton button;
};

struct obj_layout_grenade final : ButtonPiece {
    obj_layout_grenade() : ButtonPiece(TouchButton::grenade) {}
};
struct obj_layout_meat final : ButtonPiece {
    obj_layout_meat() : ButtonPiece(TouchButton::meat) {}
};
struct obj_layout_wp1 final : ButtonPiece {
    obj_layout_wp1() : ButtonPiece(TouchButton::slot1) {}
};
struct obj_layout_wp2 final : ButtonPiece {
    obj_layout_wp2() : ButtonPiece(TouchButton::slot2) {}
};
struct obj_layout_melee final : ButtonPiece {
    obj_layout_melee() : ButtonPiece(TouchButton::melee) {}
};
struct obj_layout_inventory final : ButtonPiece {
    obj_layout_inventory() : ButtonPiece(TouchButton::inventory) {}
};

/// The piece of the use prompt's bar, which only slides along the bottom.
class obj_layout_message final : public LayoutPiece {
public:
    obj_layout_message();

    void store() const override { store_use_bar_x(x); }
    void fetch() override;

private:
    void drag_to(Vec2 place) override { x = place.x; }
    void on_draw() override;
};

/// Runs the layout editor: its save, reset and back buttons.
class obj_layout_creator final : public Entity {
    void on_create() override;
    void on_input() override;
    void on_draw() override;
};

/// Stores the places of all pieces.
void scr_save_controls();

}  // namespace vyx
