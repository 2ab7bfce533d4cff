#pragma once

#include "engine/scene/entity.hpp"
#include "game/rounds/blood.hpp"
#include "game/weapons/prop.hpp"

namespace vyx {

// Effects that look after themselves, the options and their own caps once they are created.

/// A severed head: it bounces about for a second, spraying blood.
class obj_bloodyhead final : public Prop {
public:
    obj_bloodyhead() : Prop(2.4) {}

    Colour colori = Colour::white;  ///< The tint of the body that it came off.

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void start_fading() { fading = true; }
    void spray();

    bool fading = false;
    double spraying_speed = 1;  ///< The time between two spurts, which grows.

    Alarm lifetime{this, &obj_bloodyhead::start_fading};
    Alarm spraying{this, &obj_bloodyhead::spray};
};

/// A chunk of meat, which drips as it flies and splats where it lands.
class obj_gore final : public Entity {
private:
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
    void splat();
    void bounce() { set_hspeed(-hspeed()); }

    Alarm dripping{this};
};

/// The shield that a swat has let go of.
class obj_swat_shield final : public Entity {
private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void start_fading() { fading = true; }
    void bounce() { set_speed(-speed() / 2); }

    bool fading = false;
    double spin = 0;

    Alarm lifetime{this, &obj_swat_shield::start_fading};
};

/// Something that flies at the viewer, growing until it fades.
class ScreenDebris : public Entity {
protected:
    void launch();
    void approach(double fading_scale, double fade);
};

/// A chunk of meat, flying at the screen.
class o_gore_screen final : public ScreenDebris {
private:
    void on_create() override;
    void on_step() override;
};

/// A stolen bank note, flying at the screen.
class obj_money_screen final : public ScreenDebris {
private:
    void on_create() override;
    void on_step() override;
};

/// An animation that plays once.
class OneShotEffect : public Entity {
protected:
    void play(SpriteId sprite, double frames_per_step);

private:
    void on_animation_end() override { destroy(); }
};

/// A small splash.
class obj_gore_splatter final : public OneShotEffect {
private:
    void on_create() override;
};

/// The burst of a body.
class obj_zombie_splatter final : public OneShotEffect {
private:
    void on_create() override;
};

/// A puff of smoke.
class obj_poof final : public OneShotEffect {
private:
    void on_create() override;
};

/// A splatter and that many chunks.
void burst_into_gore(Vec2 at, int chunks);

}  // namespace vyx
