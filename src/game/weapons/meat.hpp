#pragma once

#include "game/weapons/prop.hpp"
#include "game/weapons/shot_owner.hpp"

namespace vyx {

/// A lump of meat, real or a look-alike: it hops when created, bounces, chars in flames and draws itself.
/// When its fuse has run down it bursts in a splash of blood.
class Bait : public Prop, public ShotOwner {
public:
    bool taken = false;   ///< It can no longer be picked up.
    double darkness = 0;  ///< How far it has charred.

    /// Bursts it in that many frames, ahead of its fuse.
    void explode_in(double frames) { bursting.set(frames); }

protected:
    Bait() : Prop(3) {}

    void on_create() override;
    void on_draw() override;

    /// Whether it hangs still and its fuse waits. For a look-alike, that is during any dialog.
    virtual bool held_still() const;

    virtual void on_burst() {}

    double xplode_alarm = 200;  ///< The fuse, in frames.

private:
    void on_step() override;
    void scorch();
    void burst();

    Alarm bursting{this, &Bait::burst};
};

/// Lures every zombie, keeps them from biting, and then blows up.
class obj_meat final : public Bait {
    void on_create() override;
    void on_draw() override;
    bool held_still() const override;
    void on_burst() override;

    void lure();
    void announce_bait();
    void offer_itself();

    Alarm luring{this, &obj_meat::lure};
    Alarm announcing{this, &obj_meat::announce_bait};
};

}  // namespace vyx
