/*
 * Throws out spent casings and runs them until they fade away. `eject_casing` makes either a plain
 * shell or an explosive one, and a plain one may turn explosive a frame later. Both kinds start
 * through `pop_out` and move through `tumble`, and share the count in `ammo_stuff`, which goes up
 * in the first and down on destruction. An explosive shell hops about until its time is up, fades,
 * and explodes as it is destroyed.
 */
#include "game/weapons/casings.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/player/player.hpp"
#include "game/rounds/power_ups.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/explosives.hpp"

namespace vyx {

namespace {

constexpr double ejection_speed = 8;
constexpr double fade_step = 0.1;
constexpr int clink_priority = 10;
constexpr int most_casings = 6;
// A casing lies this many frames, at 30 a second, before it fades.
constexpr int shortest_stay = 5;
constexpr int longest_stay = 35;

constexpr int most_with_explosive_shells = 20;
constexpr double explosive_shell_life = 120;
constexpr double hop_height = 5;  ///< It hops whenever the floor is this near.
constexpr Vec2 hop_velocity{2, -6};

// The order is one of preference, not of distance: a look-alike wins even when a real zombie is
// nearer. The player is the last resort, and the result may be null.
const Entity* hop_target(Vec2 from) {
    if (const auto* look_alike = nearest<obj_ghost_zombie>(from)) return look_alike;
    if (const auto* zombie = nearest<obj_zombie>(from)) return zombie;
    return find<obj_player>();
}

}  // namespace

void eject_casing(Vec2 at, Casing casing, bool convertible) {
    if (casing == Casing::none) return;
    if (casing == Casing::explosive) {
        create<obj_upgraded_shell>(at);
        return;
    }
    auto& shell = create<obj_shell>(at);
    // Set after creation, because `on_create` has given it the frame of a bullet casing.
    shell.image_index = static_cast<int>(casing);
    if (convertible && bullet_upgrade() == BulletUpgrade::explosive_casings) shell.convert_soon();
}

void SpentShell::pop_out(Casing casing, double pop_speed) {
    sprite_index = spr_shell;
    depth = depths::projectile;
    image_index = static_cast<int>(casing);
    image_speed = 0;
    fall_gravity = 1;
    max_spin = 15;
    set_motion(random_real(180), pop_speed);
    // Paired with the decrement in `on_destroy`. A shell must pass here exactly once, before
    // anything can destroy it, or the count drifts.
    ++global().ammo_stuff;
}

void SpentShell::tumble(double fade) {
    scr_physic_step();
    if (!alphing) return;
    // Until the fade has started it only moves. At 0.1 a step, a fully opaque casing is gone after
    // about ten steps.
    image_alpha -= fade;
    if (at_most(image_alpha, 0)) destroy();
}

void SpentShell::on_destroy() {
    --global().ammo_stuff;
}

void SpentShell::play_bounce_sound() const {
    const auto casing = static_cast<Casing>(floor_int(image_index));
    if (casing == Casing::explosive || device().system() == SystemType::ios) return;
    const SoundId clink = casing == Casing::bullet ? snd_bullet_hit_ground : snd_shotgunshell_drop;
    // The same clink is cut off first, so that a shower of casings doesn't pile up copies of it.
    stop_sound(clink);
    scr_sound_play_custom(clink, clink_priority);
}

// --- Casings ---

void obj_shell::on_create() {
    pop_out(Casing::bullet, ejection_speed);
    fading.set(scaled_frames(random_between(shortest_stay, longest_stay)));
    // The count includes this casing and the explosive shells, but only a plain casing is removed
    // to make room.
    if (global().ammo_stuff > most_casings) furthest<obj_shell>(position())->destroy();
    if (!global().performance || !point_in_local_views(position())) destroy();
}

void obj_shell::on_step() {
    tumble(fade_step);
}

void obj_shell::convert() {
    // A new explosive shell may destroy itself on creation for lack of room. In that case the
    // plain casing stays.
    if (!exists<obj_upgraded_shell>() && !create<obj_upgraded_shell>(position()).ended()) destroy();
}

// --- Explosive shells ---

void obj_upgraded_shell::on_create() {
    pop_out(Casing::explosive, scr_delta_ext(ejection_speed));
    alarmi = scaled_frames(explosive_shell_life);
    // Two frames leave the creator time to set `mp_id` and `send`, and the first step time to note
    // the launch direction.
    announcing.set(2);

    const bool has_room = point_in_view(position()) && global().ammo_stuff <= most_with_explosive_shells;
    const bool player2_sees_it = view(1).visible && point_in_view(position(), 1);
    // Any one reason keeps it: room in the first view, with at most 20 pieces including itself,
    // sight of it in the second view, or a multiplayer game.
    if (!has_room && !player2_sees_it && !in_multiplayer()) destroy();
}

void obj_upgraded_shell::on_step() {
    if (!launch_direction) launch_direction = direction();
    tumble(fade_step * scr_delta_time());
    // A pause stops both the hopping and the countdown.
    if (ended() || scr_check_pause()) return;
    if (!place_free(x, y + hop_height)) hop();
    if (at_most(--alarmi, 0)) fading.set(1);
}

void obj_upgraded_shell::hop() {
    scr_sound_play_custom(snd_shotgunshell_drop, clink_priority);
    const Entity* target = hop_target(position());
    Side way = target && target->x < x ? Side::left : Side::right;
    // It turns away from a blocked side. With both blocked, right becomes left and then right
    // again, so it hops right.
    if (way == Side::right && !place_free(x + 1, y)) way = Side::left;
    if (way == Side::left && !place_free(x - 1, y)) way = Side::right;
    set_velocity({hop_velocity.x * sign(way), hop_velocity.y});
}

void obj_upgraded_shell::announce_shell() {
    // The announcement carries the starting point and first heading, not the present ones, as it
    // has moved since.
    if (!send) return;
    announce(wire::ShellFired{
        .owner = mp_id, .x = xstart, .y = ystart, .direction = launch_direction.value_or(direction())});
}

void obj_upgraded_shell::on_destroy() {
    // The base must run too, as it lowers the shared count. A joiner's shell vanishes without an
    // explosion of its own.
    SpentShell::on_destroy();
    if (!is_joiner()) explode_at(position());
}

}  // namespace vyx
