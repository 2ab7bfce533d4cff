/*
 * Two things describe the pad and are kept apart: the picture, which says whether it is raised,
 * and `activated`, which an alarm ends. While it is not activated, each step may raise or lower it
 * for zombies. Each draw offers it for sale, and purchases, bots and peers all go through
 * `switch_on`. When the alarm rings, only `activated` falls, and the next step goes back to
 * deciding the height.
 */
#include "game/world/jump_pad.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/player2.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/player/player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/world/fixture.hpp"

namespace vyx {
namespace {

constexpr double running_time = 220;
constexpr int repeat_price = 10;
constexpr double upper_floor = 32;   ///< A player further above the pad than this has gone up.
constexpr double zombies_wait = 30;  ///< Frames from then until the pad rises for them.

/// Player 1, or a remote player who is nearer.
const Entity* watched_player(const Entity& pad) {
    const auto* player = find<obj_player>();
    const auto* remote = nearest<obj_ghost_player>(pad.position());
    // At equal distance player 1 is kept. The result is null when there is neither, and the step
    // then leaves the pad as it is.
    if (remote && (!player || pad.distance_to(*remote) < pad.distance_to(*player))) return remote;
    return player;
}

}  // namespace

void obj_jumper::on_create() {
    sprite_index = spr_jumper;
    image_speed = 0;
    depth = depths::fixture;
}

void obj_jumper::on_placed(const Directive& line) {
    powerr = line.real("power", powerr);
}

void obj_jumper::on_step() {
    if (activated) return;
    if (const Entity* watched = watched_player(*this)) serve_zombies(*watched);
}

/// Rises, while nobody looks, for the zombies to follow a player who has gone up.
void obj_jumper::serve_zombies(const Entity& watched) {
    // y grows downwards, so a player above gives a positive height: pad at 400 and player at 350
    // make 50, which is past the 32 of `upper_floor`.
    const double height = y - watched.y;
    if (height < upper_floor) {
        counter = 0;
        set_raised(false);
    } else if (raised()) {
        // Without remote players a raised pad stays up even in plain view. With them it drops as
        // soon as it can be seen, but `counter` is kept, so a full wait need not be repeated.
        set_raised(!exists<obj_ghost_player>() || unseen_by(watched));
    } else if (height > upper_floor) {
        if (below(counter, zombies_wait)) counter += scr_delta_ext(1);
        set_raised(at_least(counter, zombies_wait) && unseen_by(watched));
    }
}

bool obj_jumper::unseen_by(const Entity& watched) const {
    if (scr_out_of_view(*this)) return true;
    // With remote players, distance from the watched one counts too: in a view 900 wide, more than
    // 300 to either side is unseen.
    return exists<obj_ghost_player>() &&
           (std::abs(x - watched.x) > view().width / 3 || std::abs(y - watched.y) > view().height / 3);
}

void obj_jumper::on_draw() {
    draw_self();
    if (current_view() == 0 && !downed_bot_beside(*this)) offer();
}

void obj_jumper::offer() {
    // Player 1 may buy again while it runs, which sets the alarm afresh; the second player is
    // asked only while it is off.
    const bool wanted =
        within_reach(find<obj_player>(), *this) || (!activated && within_reach(find<obj_player2>(), *this));
    if (!wanted) return;
    offer_use(*this, priced(cost, "Click to activate"));
    depth = depths::used_jump_pad;
    if (!sell(*this, cost)) return;

    if (sent) announce(wire::JumperUse{.pad = bouncer_id, .slot = global().mp_id});
    if (!in_multiplayer()) scr_sound_play(snd_buy);
    run_paid(scaled_frames(running_time));
}

void obj_jumper::switch_on(double frames) {
    activated = true;
    running.set(frames);
}

void obj_jumper::switch_off() {
    activated = false;
    sent = true;
}

void obj_jumper::run_paid(double frames) {
    set_raised(true);
    switch_on(frames);
    // The first purchase costs 100 and later ones 10. A peer's purchase comes through here too, so
    // it lowers the price on this machine as well.
    cost = repeat_price;
}

void obj_jumper::switch_on_for_bot() {
    set_raised(true);
    switch_on(scaled_frames(running_time));
}

void obj_jumper::switch_on_for_path() {
    switch_on(running_time);
}

void obj_jumper::switch_on_for_peer() {
    sent = false;
    peer_paid.set(1);
}

void obj_jumper::run_for_peer() {
    scr_sound_play(snd_buy);
    run_paid(running_time);
    depth = depths::used_jump_pad;
}

}  // namespace vyx
