/*
 * Tells whether a frame's cost depends on how many still solids a room holds, with the number of
 * moving entities kept the same. Each run writes a room file, fills a grid with pillars, scatters
 * the movers and times frames without a display. The result is the ratio of the two runs' medians,
 * so 1 means that the extra solids cost nothing.
 */
#include <cmath>

#include "assets/sprites.hpp"
#include "bench.hpp"
#include "engine/engine.hpp"
#include "engine/storage/disk.hpp"
#include "platform/headless/headless_game.hpp"
#include "support/temp_folder.hpp"

namespace vyx::bench {
namespace {

constexpr int mover_count = 200;
constexpr double solid_spacing = 64;
constexpr int frames = 3000;

class Pillar final : public Entity {
    void on_create() override {
        sprite_index = spr_block;
        visible = false;
        set_solid(true);
        pin();
    }
};

/// Bounces among the pillars and off its like, feeling for the ground as a walker does.
class Mover final : public Entity {
    void on_create() override {
        sprite_index = spr_block;
        image_xscale = image_yscale = 0.5;
        set_motion(random_real(360), 4);
        on_collision<Pillar>(&Mover::turn);
        on_collision<Mover>(&Mover::turn);
    }
    void on_step() override { image_alpha = place_free(x, y + 1) ? 1 : 0.5; }
    // Brings strays back, so that the load stays the same through the run.
    void on_outside_room() override { move_to({xstart, ystart}); }
    void turn() { set_direction(random_real(360)); }
};

double frame_cost(int solids) {
    // The room grows with the solids to keep their density about even: 1,000 give a side of 32 and
    // a room 2,048 wide.
    const int side = round_even(std::sqrt(solids));
    const TempFolder folder;
    if (!replace_file(folder / "room", fmt::format("in_play\nsize {0} {0}\n", side * solid_spacing)))
        return 0;
    HeadlessGame game({.rooms = {{"field", folder / "room"}}},
                      {.folder = folder.path(), .keep_transcript = false});
    game.runtime.start();

    const auto cell = [side](int index) {
        // With a side of 32, index 33 is column 1 of row 1, at (64, 64).
        return Vec2{1.0 * (index % side), std::floor(1.0 * index / side)} * solid_spacing;
    };
    for (int index = 0; index < solids; ++index) create<Pillar>(cell(index));
    for (int index = 0; index < mover_count; ++index)
        create<Mover>(cell(random_int(0, solids - 1)) + Vec2{40, 40});

    Timings timings;
    for (int frame = 0; frame < frames; ++frame) timings.time([&] { game.run_frame(); });
    // The median keeps a few slow frames from swaying the result.
    return timings.percentile(50);
}

}  // namespace

void scene_scaling() {
    const double few = frame_cost(1000);
    const double many = frame_cost(20000);
    report("200 colliding entities among 20,000 solids, against 1,000",
           fmt::format("{:.3f} ms / {:.3f} ms = {:.2f}", many, few, many / few), "at most 1.5");
}

}  // namespace vyx::bench
