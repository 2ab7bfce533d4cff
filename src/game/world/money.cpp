// Cash drops.

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/player2.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"
#include "game/rounds/rewards.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

constexpr double frames_per_tick = 2;
// Ticks are 2 frames apart, so a drop lasts about 350 frames. Paused ticks do not count.
constexpr int life_ticks = 175;
constexpr int steady_ticks = 120;  ///< Then it starts to blink.
constexpr double fade_per_tick = 0.2;
constexpr double top_speed = 10;
constexpr double flight_speed = 16;
constexpr int points_per_drop = 10;
constexpr double coin_reach = 160;
constexpr double note_reach = 100;
constexpr int chime_priority = 5;

constexpr double arrival_x =
    390;  ///< From the view's left edge; it arrives once right of this, above the target.

const Ally* picker_of(Vec2 drop) {
    // With remote players about, only this machine's player 1 can set a drop flying; otherwise the
    // nearest ally can.
    if (exists<obj_ghost_player>()) return find<obj_player>();
    return nearest<Ally>(drop);
}

}  // namespace

void obj_money::on_create() {
    sprite_index = spr_money;
    image_speed = scr_delta_ext(1);
    depth = depths::pickup;
    ticking.set(frames_per_tick);
    if (in_multiplayer()) sight_check.set(2);
}

bool obj_money::is_note() const {
    // The sprite is the only mark of a note, so changing it also changes the reach and who may
    // pick it up.
    return sprite_index == spr_seteli;
}

/// Each player collects only from the kills near their own view.
void obj_money::drop_if_unseen() {
    const Vec2 margin{32, 2 * sprite_height()};
    const Vec2 offset = position() - view().centre();
    // In a view 800 wide, a drop more than 432 to the side of the centre is removed.
    if (std::abs(offset.x) > view().width / 2 + margin.x || std::abs(offset.y) > view().height / 2 + margin.y)
        destroy();
}

void obj_money::on_step() {
    // Once picked, it is steered by `fly` alone; gravity and bounces would pull it off course.
    if (activated || scr_check_pause()) return;
    gravity = place_free(x, y + 1) ? 0.5 : 0;
    set_velocity({std::min(hspeed(), top_speed), std::min(vspeed(), top_speed)});
    if (!place_free(x, y)) set_motion(direction() + 180, speed() / 2);
}

void obj_money::tick() {
    // Set again before the pause test, or the ticks would stop for good at the first pause.
    ticking.set(scaled_frames(frames_per_tick));
    if (is_note()) image_speed = 0.7 * scr_delta_time();
    if (scr_check_pause()) {
        gravity = 0;
        set_speed(0);
        return;
    }
    // Once true it stays true, so walking away does not call a flying drop back.
    if (!activated) activated = is_picked();
    if (activated) fly();
    age();
}

/// A note wants someone nearer, and standing.
bool obj_money::is_picked() const {
    const Ally* picker = picker_of(position());
    if (!picker || (is_note() && picker->down())) return false;
    const double reach = is_note() ? note_reach : coin_reach;
    // Each axis is tested by itself, so the reach is a square: a coin 150 across and 150 down is
    // taken, though it is 212 away.
    return std::abs(picker->x - x) < reach && std::abs(picker->y - y) < reach;
}

void obj_money::fly() {
    // The scale is exactly 1 only on the first tick of the flight, as the next line shrinks it, so
    // the buzz comes once.
    if (image_xscale == 1) scr_vibration(Haptic::tick);
    image_xscale = image_yscale = std::max(image_xscale - 0.02, 0.0);
    depth = depths::screen_effect;

    // The target is a place on the screen, so the course is worked out anew each tick in case the
    // view has moved.
    const Vec2 on_screen = position() - view().origin();
    set_motion(direction_between(on_screen, cash_target), flight_speed);
    const bool arrived = on_screen.x > arrival_x && on_screen.y < cash_target.y;
    // Without this it could swing across the target from tick to tick, and never arrive.
    const bool would_overshoot =
        distance_between(on_screen, cash_target) <= flight_speed * std::ceil(ticking.remaining());
    if (arrived || would_overshoot) pay();
}

void obj_money::pay() {
    // `drop_money` gives both of its drops the full amount, so each pays half: 50 becomes 25 from
    // the coin and 25 from the note. The second player earns the same share on top, not a part of
    // it.
    const int share = round_even(amount / 2);
    scr_add_money(share);
    if (auto* second = find<obj_player2>()) second->earn(share);
    scr_add_points(points_per_drop);
    scr_sound_play_custom(snd_sfx_money_pick, chime_priority);
    destroy();
}

void obj_money::age() {
    if (timer > steady_ticks) blink.advance(1);
    ++timer;
    // This stays at 1 or more until tick 170, so the fade takes only the last five: 0.4 at tick
    // 173.
    image_alpha = (life_ticks - timer) * fade_per_tick;
    if (timer >= life_ticks) destroy();
}

void obj_money::on_draw() {
    // The red copy is drawn even when the blink hides the drop, so it flashes red and does not
    // disappear.
    draw_sprite(sprite_index, image_index, x, y,
                {.xscale = image_xscale, .yscale = image_yscale, .tint = Colour::red, .alpha = 0.8});
    if (!blink.hidden) draw_self();
}

void drop_money(Vec2 at, double amount) {
    const auto toss = [&](SpriteId sprite, double direction) {
        auto& drop = create<obj_money>(at);
        drop.sprite_index = sprite;
        drop.amount = amount;
        drop.set_motion(direction, 3);
    };
    // The coin flies up to the right and the note up to the left, so the two land apart.
    toss(spr_money, 45);
    toss(spr_seteli, 125);
}

}  // namespace vyx
