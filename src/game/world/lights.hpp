#pragma once

#include <optional>

#include "engine/gfx/surface.hpp"
#include "engine/scene/entity.hpp"

namespace vyx {

/// Darkens the screen around each local player, more with every round.
class obj_dark_overlay final : public Entity {
private:
    void on_create() override;
    void on_draw() override;
};

/// A map's own gloom, which follows each view and deepens over the first eight rounds.
class obj_darkness final : public Entity {
private:
    void on_create() override;
    void on_draw() override;
};

/// A ceiling lamp. One in six flickers. In a map file, `visible=0` places it switched off.
class obj_lamp final : public Entity {
public:
    bool flicker_visible = true;  ///< Switched on.

    bool flickers() const { return flickering.running(); }

private:
    void on_create() override;
    void on_placed(const Directive& line) override;
    void on_step() override;
    void on_draw() override;
    void flicker();

    Alarm flickering{this, &obj_lamp::flicker};
};

/// A round glow.
class obj_cave_light final : public Entity {
private:
    void on_create() override;
    void on_draw() override;
};

/// Blacks out the view but for a pool of light under each lamp.
class obj_light_surface final : public Entity {
private:
    void on_create() override;
    void on_draw() override;

    std::optional<Surface> shade;
};

}  // namespace vyx
