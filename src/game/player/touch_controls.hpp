#pragma once

#include <optional>

#include "engine/scene/entity.hpp"
#include "game/core/side.hpp"

namespace vyx {

class obj_player;
class PlayerGun;

/// What the two on-screen sticks share: a place in a corner or under the finger, and the picture.
class TouchStick : public Entity {
public:
    bool mouse_in_tatti = false;  ///< A finger has hold of the stick, which then reaches further.

    /// Hides it for good.
    void retire();

protected:
    /// Boxes are measured from the stick's centre.
    struct Shape {
        SpriteId sprite;
        Side corner;  ///< The bottom corner of the view in which it stands, or on whose side it opens.
        Box at_rest;
        Box held;
        double knob_reach;  ///< Beyond this the knob gives way to a pointer.
    };

    explicit TouchStick(const Shape& own_shape);

    /// Looks for the finger that holds it in this step.
    void find_finger();

    /// Where that finger is, in the room.
    Vec2 finger_place() const;
    bool finger_on_knob() const;

    /// A floating stick opens under a finger and closes when that is lifted. True when it has just closed.
    bool open_or_close();

    void follow_view();
    void draw_stick() const;

    std::optional<int> finger;
    bool retired = false;

private:
    Box opening_area() const;

    Shape shape;
    std::optional<int> muse;  ///< The finger that opened a floating stick.
    Vec2 opened_at;           ///< From the view's corner.
};

/// Aims and fires player 1's gun: a stick on touch screens, and unseen for the mouse and the pad.
class obj_virtual_tatti final : public TouchStick {
public:
    bool player_is_shooting = false;  ///< The finger has left the stick's inner box.
    bool cannshoot = false;           ///< The gun may fire in this step.
    bool check_dir = true;            ///< Nothing aims in this step, so walking may turn the player.

    obj_virtual_tatti();

private:
    void on_create() override;
    void on_input() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void aim_by_finger(obj_player& player, PlayerGun& gun);
    void release_throw(PlayerGun& gun) const;
    void scr_pc_shoot();

    bool powershell = false;  ///< A phone in gamepad mode, where the touch stick works as well.
};

/// Where the move stick is pushed.
struct Push {
    Side side = Side::none;
    bool up = false;

    friend bool operator==(Push, Push) = default;
};

/// The touch stick that walks and jumps.
class obj_virtual_move_tatti final : public TouchStick {
public:
    Push way;

    obj_virtual_move_tatti();

private:
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void turn_player() const;
};

/// One arrow of a three-arrow pad, chosen by its frame. It is only a picture.
class obj_virtual_arrows final : public Entity {
    void on_create() override;
    void on_end_step() override;
};

/// The sticks and the buttons of a new player 1. Those that the device has no use for keep out of sight.
void create_touch_controls(const obj_player& player);

/// Hides the grenade, meat and weapon buttons, for the death screen.
void hide_action_buttons();

/// Hides those buttons and the sticks, which ends all aiming.
void retire_touch_controls();

/// Writes the default touch layout, and moves the layout editor's pieces there.
void scr_reset_controls();

}  // namespace vyx
