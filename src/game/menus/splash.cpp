#include "game/menus/splash.hpp"

#include <utility>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

namespace {

constexpr int logo_frames = 50;  ///< From the start until the logo begins to darken.
constexpr int black_frames = 9;  ///< Of black after the logo, before the menu shows.

struct SplashMemory {
    bool shown = false;
};

}  // namespace

void obj_quillmoss::on_create() {
    if (std::exchange(shared<SplashMemory>().shown, true)) return destroy();
    depth = depths::fade;
    showing.set(logo_frames);
}

void obj_quillmoss::on_step() {
    black_alpha += darkening ? 0.1 : -0.1;
    if (darkening && above(black_alpha, 1) && !ending.running()) ending.set(black_frames);
}

void obj_quillmoss::on_draw() {
    draw_sprite_stretched(spr_quillmoss, 0, view().box());
    draw_black_cover(black_alpha);
}

}  // namespace vyx
