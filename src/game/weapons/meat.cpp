/*
 * Runs the life of a bait from its hop to its blast. Each step either freezes the bait or moves it
 * and burns its fuse; the spent fuse sets an alarm, and that alarm leads to the burst. The derived
 * bait adds alarms that turn zombies toward it and tell the peers of it, and its draw step also
 * offers it for pick-up.
 */
#include "game/weapons/meat.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/player/local_player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/rounds/blood.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/weapons/shot_announcement.hpp"

namespace vyx {

namespace {

constexpr double hop_speed = -5;
constexpr double throb_speed = 0.6;
constexpr double charring = 0.01;
constexpr double fully_charred = 0.8;
constexpr double lure_period = 5;
constexpr double lure_slack = 8;  ///< A zombie this near the bait keeps its way.
constexpr int baits_per_lump = 2;

}  // namespace

void Bait::on_create() {
    sprite_index = spr_meat;
    depth = depths::projectile;
    image_speed = throb_speed;
    set_vspeed(hop_speed);
    bounce_off_solids();
    on_collision<obj_flame>(&Bait::scorch);
}

bool Bait::held_still() const {
    return global().ask_question;
}

void Bait::on_step() {
    // The return comes before the countdown, so a held step costs the fuse nothing.
    if (held_still()) {
        take_over_motion();
        image_speed = 0;
        return;
    }
    image_speed = throb_speed;
    scr_physic_step();
    if (at_most(--xplode_alarm, 0)) explode_in(1);
}

void Bait::scorch() {
    darkness = std::min(darkness + charring, fully_charred);
}

// The hook runs before the destruction, while the bait's position can still be used.
void Bait::burst() {
    on_burst();
    create<obj_blood_on_wall>(position());
    destroy();
}

void Bait::on_draw() {
    draw_self();
    if (darkness > 0)
        draw_sprite(sprite_index, image_index, x, y, {.tint = Colour::black, .alpha = darkness});
}

void obj_meat::on_create() {
    Bait::on_create();
    xplode_alarm = scaled_frames(xplode_alarm);
    luring.set(lure_period);
    // The delay lets the creator finish first: drop_meat sets `taken` only after create has
    // returned.
    announcing.set(1);
}

bool obj_meat::held_still() const {
    return scr_check_pause();
}

void obj_meat::announce_bait() {
    if (is_news_to_peers(*this))
        announce(wire::MeatShot{.shot = shot_record(*this, {xstart, ystart}, direction())});
}

/// All baits steer the zombies to the oldest one.
void obj_meat::lure() {
    const double bait_x = find<obj_meat>()->x;
    for (obj_zombie& zombie : each<obj_zombie>()) {
        // With the bait at 100, a zombie at 80 is 20 away and turns; one at 95 is within the slack
        // and keeps its direction.
        if (std::abs(bait_x - zombie.x) > lure_slack) zombie.dir = side_of(bait_x - zombie.x);
    }
    luring.set(lure_period);
}

void obj_meat::on_burst() {
    if (!is_joiner()) explode_at(position());
}

void obj_meat::on_draw() {
    Bait::on_draw();
    if (!taken && current_view() == 0) offer_itself();
}

/// A lump that is picked up stays where it is, and still blows up.
void obj_meat::offer_itself() {
    if (!offer_use(*this, "Click to take")) return;
    const LocalPlayer* taker = scr_use(*this);
    // A taker without a gun leaves the lump on offer.
    if (!taker || !taker->gun()) return;
    taken = true;
    taker->gun()->meat_peace += baits_per_lump;
    play_click();
}

}  // namespace vyx
