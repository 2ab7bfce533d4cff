#pragma once

#include <optional>
#include <string>

#include "engine/scene/entity.hpp"
#include "game/core/centre_latch.hpp"
#include "game/menus/menu_actions.hpp"
#include "game/menus/widgets.hpp"
#include "game/progression/player_room.hpp"

namespace vyx {

/// A labelled plate that slides in from the screen's edge. Buttons made at one point stack downward.
/// A room file may place one: `place obj_menu_button 704 221 id=9 label=BACK`.
class obj_menu_button final : public Entity {
public:
    std::string text;
    MenuAction button = MenuAction::nothing;
    bool seelected = false;           ///< Holds the pad's focus, or a press went down on it.
    CentreLatch tatti_change{false};  ///< For moving the focus on; disarmed when it gets the focus.
    bool end_ask = false;             ///< The player is being asked whether to quit.

    void take_focus();
    /// From the next frame on, so that the key that asks does not also answer.
    void ask_to_disconnect() { asking_to_disconnect.set(1); }
    /// The tab of the player room that it shows, if that is what it does.
    std::optional<PlayerTab> player_tab() const;

private:
    /// The edge of the screen that the plate is fixed to.
    enum class Anchor { left, none, right };

    void on_create() override;
    void on_placed(const Directive& line) override;
    void on_input() override;
    void on_step() override;
    void on_draw() override;

    void act() { run_menu_action(*this); }
    void go_back() { go_back_by_pad(); }
    void start_sliding();
    void open_disconnect_question() { disconnect_ask = true; }

    void find_free_place();
    void read_pointer();
    void read_back_inputs();
    void ask_questions();
    void follow_lobby();
    void slide();
    void read_pad();
    void read_focus_moves();
    void move_focus(int step);
    void read_bot_count();

    Anchor anchor() const;
    bool pointer_in_zone() const;
    bool hovered() const;
    bool is_selected() const;

    void draw_plate() const;
    void draw_label() const;
    void draw_icons() const;

    bool selected = false;  ///< Counts as chosen in this frame.
    bool move = false;      ///< Its turn to slide in has come.
    bool disconnect_ask = false;
    CentreLatch bot_tatti{true};  ///< For changing the bot count.
    double shake = 0;
    BloodSplat splat;

    Alarm acting{this, &obj_menu_button::act};
    Alarm going_back{this, &obj_menu_button::go_back};
    Alarm waiting{this, &obj_menu_button::start_sliding};
    Alarm asking_to_disconnect{this, &obj_menu_button::open_disconnect_question};
};

/// Gives the pad's focus to the button nearest to a point.
void focus_menu_button(Vec2 near);

}  // namespace vyx
