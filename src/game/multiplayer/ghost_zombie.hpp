#pragma once

#include <utility>

#include "game/rounds/zombie_body.hpp"

namespace vyx {

namespace wire {
struct ZombieMotion;
struct ZombieSpawn;
struct ZombieStatus;
}  // namespace wire

/// One of the host's zombies as a joiner shows it. It bleeds and burns here, but only the host can hurt it.
class obj_ghost_zombie final : public ZombieBody {
public:
    /// Becomes the zombie of the record. A `predecessor` is a ghost that stood for the same one until now.
    void take_spawn(const wire::ZombieSpawn& record, obj_ghost_zombie* predecessor);
    void take_status(const wire::ZombieStatus& record);
    void take_motion(const wire::ZombieMotion& record);

    /// It dies in its next step.
    void take_death(bool exploded) { hp = exploded ? -101 : -1; }
    /// It goes at once, without dying.
    void vanish() {
        replaced = true;
        destroy();
    }

    /// It has bitten player 1, who may be bitten again in that many frames.
    void rest_after_bite(double frames) { biting.set(frames); }

    /// Has it catch fire in the next frame, if an explosion is near.
    void check_blasts_soon() { blast_check.set(1); }

    /// True for the first caller only, and for the header once in each of its lives.
    bool claim_kill() { return !std::exchange(is_walking_header() ? body_claimed : kill_claimed, true); }

private:
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_animation_end() override;
    void on_destroy() override;

    void take_look();
    void take_sprite(SpriteId sprite);
    void move();
    void trudge();
    void bleed_from_neck();
    void check_blasts();
    void end_bite() { release_player(); }
    void leave_remains() const;

    bool kill_claimed = false;
    bool body_claimed = false;
    bool replaced = false;  ///< It goes without dying.

    Alarm beheading{this, &obj_ghost_zombie::bleed_from_neck};
    Alarm biting{this, &obj_ghost_zombie::end_bite};
    Alarm blast_check{this, &obj_ghost_zombie::check_blasts};
};

}  // namespace vyx
