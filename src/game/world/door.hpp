#pragma once

#include <optional>

#include "engine/scene/entity.hpp"
#include "game/rounds/spawning.hpp"

namespace vyx {

/// Closes off a part of the map until it is bought, unlocked or blown open. It is solid while closed.
///
/// In a map file: `colour=green`, `trap=1`, `leaves=2` for one of double width that fills a stairwell, and
/// `spawn=x,y;x,y` for the spawn points that open with it.
class obj_door final : public Entity, public SpawnOpener {
public:
    int door_id = 0;                 ///< From 1, the same on every machine.
    Colour mycolor = Colour::white;  ///< Green needs the green key.
    bool trap_door = false;          ///< Blows open by itself in a later round.

    /// What it asks now: more than anyone has, while it is locked.
    double cost() const;

    /// Blows it open in the next frame.
    void blow_open();

    /// Opens it for nothing, because the player in that roster slot paid. The host passes the news on.
    void open_for_peer(int opener);

    /// Removes it without a show or an announcement: it was open before we joined.
    void remove_quietly() { destroy(); }

private:
    enum class State { closed, opening, exploding };

    void on_create() override;
    void on_placed(const Directive& line) override;
    void on_step() override;
    void on_draw() override;
    void on_animation_end() override;
    void on_destroy() override;

    bool round_locked() const;
    void offer();
    void start_opening();
    void retract();
    void charge_trap();
    void explode();
    void lose_colour() { mycolor = Colour::white; }

    State state = State::closed;
    double xplode = 0;         ///< The flash that warns of the blast, 0 to 1.
    std::optional<int> my_id;  ///< The opener's roster slot, if the peers are to be told.

    Alarm fuse{this, &obj_door::explode};
    Alarm bleaching{this, &obj_door::lose_colour};
};

/// Forgets which doors are open, for a new game.
void reset_door_record();

/// Whether that door has gone in this game.
bool door_was_opened(int door_id);

}  // namespace vyx
