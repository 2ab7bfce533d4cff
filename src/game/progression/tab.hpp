#pragma once

#include "engine/scene/entity.hpp"
#include "game/progression/clerk.hpp"
#include "game/progression/stick_latch.hpp"

namespace vyx {

/// The moment at which a button counts.
enum class Trigger { press, release };

/// One page of the player room. It slides in when shown, and takes no input while hidden or under a dialog.
/// Tabs keep no copy of the profile, so each sees at once what another has changed.
class Tab : public Entity {
public:
    Tab() { visible = false; }

    void show(bool shown);
    /// The press that hands the pad over does nothing inside the tab.
    void take_focus();
    bool has_focus() const { return selected; }

protected:
    /// The middle of the window that the tabs stand in, from a tab's x.
    static constexpr double middle = 80;

    static bool clicked(Trigger trigger);
    static bool pad_tapped(PadButton button);

    void on_create() override;
    void on_input() override;
    void on_step() override;

    virtual void slide();
    virtual void read_pointer() = 0;
    virtual void read_pad() = 0;
    /// B leads one level out.
    virtual void back_out() { selected = false; }

    bool takes_input() const { return visible && !clerk.busy(); }
    /// Whether to draw controls that a pad can only work from inside the tab.
    bool within_reach() const { return !on_gamepad() || selected; }

    Clerk clerk;
    StickLatch stick;

private:
    bool selected = false;  ///< It has the pad's focus.
    bool just_selected = false;
};

}  // namespace vyx
