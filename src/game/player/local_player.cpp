/*
 * Gives a local player its money, movement rules, camera, reviving and suffering. view_index ties
 * these together: it selects the purse, the camera, the amount a doctor takes and the hurt flash,
 * with 0 for player 1. Attacks enter through suffer_attack(), which decides whether they count and
 * passes them on as a bite or a theft. A revive begins in attend_to(), and kneeling ends there
 * once the patient stands, or in finish_reviving().
 */
#include "game/player/local_player.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/core/unlocks.hpp"
#include "game/player/use_prompt.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/meat.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

constexpr double stick_dead_zone = 0.2;
constexpr double stick_jump_push = 0.8;
constexpr double mummy_theft = 10;
constexpr double shake_decay = 0.75;
constexpr double camera_inertia = 9;
constexpr double revive_kneeling = 40;  ///< Frames at 30 a second.
constexpr double firing_drag = 0.5;     ///< Taken from the pace while the trigger is held.

constexpr double walking_pace = 4;    ///< Without the runner's skill.
constexpr double runner_divisor = 9;  ///< The pace gains the runner's skill divided by this.

}  // namespace

double walking_speed_for(double runner) {
    // A runner skill of 1 gives 4 + 1 / 9 = 4.11.
    return walking_pace + runner / runner_divisor;
}

Skills skills_for_game() {
    // A challenge ignores the bought levels, so everyone plays it with the default skills.
    if (in_challenge()) return {};
    // Divides by 3.0 to keep the fraction: level 2 counts as 0.67, where whole numbers would give
    // 0.
    const auto thirds = [](Skill skill) { return skill_level(skill) / 3.0; };
    return {.gun_expert = thirds(Skill::gun_expert),
            .melee_fighter = thirds(Skill::melee_fighter),
            .medic = thirds(Skill::medic),
            .money_finder = thirds(Skill::money_finder),
            .lucky_bastard = thirds(Skill::lucky_bastard),
            .sponsor = thirds(Skill::sponsor),
            .runner = thirds(Skill::runner),
            .handyman = thirds(Skill::handyman)};
}

LocalPlayer::LocalPlayer(int own_view) : view_index(own_view) {
    lean = 3;
}

PlayerGun* LocalPlayer::gun() const {
    // The cast is unchecked, so mygun must be empty or hold a PlayerGun. An empty handle gives
    // null, which callers have to test.
    return static_cast<PlayerGun*>(mygun.get());
}

// Money

double& LocalPlayer::purse() const {
    // Returns a reference, so the money methods change the global amount itself. Each view other
    // than 0 uses the second purse.
    return view_index == 0 ? global().money_ : global().money2_;
}

double LocalPlayer::cash() const {
    return purse();
}

void LocalPlayer::earn(double amount) {
    purse() += amount;
}

bool LocalPlayer::pay(double price) {
    // All or nothing: a purse equal to the price is enough, and a smaller one is left untouched.
    if (purse() < price) return false;
    purse() -= price;
    return true;
}

void LocalPlayer::set_cash(double amount) {
    purse() = amount;
}

void LocalPlayer::lose_money(double amount) {
    // Unlike pay(), takes whatever there is: losing 50 out of 30 leaves 0.
    purse() = std::max(purse() - amount, 0.0);
}

void LocalPlayer::browse(obj_weapon_parent& wall_buy) {
    wall_buy.touched_by(*this);
}

// Moving

void LocalPlayer::face(Side side) {
    // No side means no input, and the player goes on facing the way it did.
    if (side == Side::none) return;
    image_xscale = sign(side);
    if (mygun) mygun->image_yscale = sign(side);
}

bool LocalPlayer::free_to_move() const {
    return standing() && !reviving && !death_screen_up();
}

double LocalPlayer::walking_speed() const {
    return walking_speed_for(skills.runner);
}

double LocalPlayer::stride() const {
    const double drag = gun() && gun()->shooty ? firing_drag : 0;
    return (walking_speed() - drag) * scr_delta_time();
}

Side LocalPlayer::stick_side(int pad) {
    const double push = pad_axis(pad, PadAxis::left_x);
    return std::abs(push) > stick_dead_zone ? side_of(push) : Side::none;
}

bool LocalPlayer::stick_jumps(int pad) {
    // Up is negative on this axis: -0.9 jumps, while -0.8 is not yet enough.
    return pad_axis(pad, PadAxis::left_y) < -stick_jump_push;
}

void LocalPlayer::pause_on_start(int pad) {
    if (!pad_pressed(pad, PadButton::start) || pause_requested()) return;
    global().backbut = true;
    request_pause();
}

void LocalPlayer::hold_still() {
    move_to(previous_position());
    image_index = 0;
}

// The camera

void LocalPlayer::ring_out_shake(double limit) {
    // Flips the sign and shrinks the swing on each call: at a delta of 1 and a limit of 6, a shake
    // of 8 becomes -4.5 and then 3.375. The delta is capped at 1 so that a slow frame cannot make
    // the swing grow.
    shake = -std::clamp(shake, -limit, limit) * shake_decay * std::min(scr_delta_time(), 1.0);
}

void LocalPlayer::ease_view(Vec2 nudge) const {
    View& camera = view(view_index);
    const double inertia = round_even(scaled_frames(camera_inertia));
    // A weighted mean that closes part of the gap: with an inertia of 9, going from 100 to 200
    // gives (900 + 200) / 10 = 110.
    const auto eased = [&](double from, double to) { return (from * inertia + to) / (inertia + 1); };
    const Vec2 furthest{room().width - camera.width, room().height - camera.height};

    // The left limit is applied after the right one, so it wins in a room too narrow for both.
    double left = std::max(std::min(eased(camera.x, x - camera.width / 2), furthest.x), view_edge_strip);
    if (starting_side == Side::right) left = std::min(left, furthest.x - view_edge_strip);
    const double top = std::max(std::min(eased(camera.y, y - camera.height / 2), furthest.y), 0.0);
    // The nudge is added after the limits, so a shake can still move a view that rests against an
    // edge. Rounding keeps whole positions and lets the camera settle: from 100 towards 104 it
    // gets 100.4 and stays at 100.
    camera.x = round_even(left + nudge.x);
    camera.y = round_even(top + nudge.y);
}

void LocalPlayer::draw_player_tag() const {
    // Players see no tag over themselves in their own view, only in another one.
    if (current_view() == view_index) return;
    draw_name_tag(x, y - 74, fmt::format("(P{}) {}", view_index + 1, name), Colour::aqua, 2);
}

// Reviving

bool LocalPlayer::chooses_to_revive(const Ally& ally) const {
    if (ally.standing() || down() || reviving) return false;
    show_prompt(*this, "Click to revive");
    return scr_use_by(*this, ally);
}

void LocalPlayer::start_reviving(double frames) {
    reviving = true;
    kneeling.set(frames);
}

bool LocalPlayer::attend_to(Ally& ally) {
    if (chooses_to_revive(ally)) {
        ally.revaa = true;
        patient = ally;
        start_reviving(scaled_frames(revive_kneeling));
    }
    // Reports true once, when the patient stands while this player still kneels. Calls about other
    // allies must not end the kneeling, hence the check of the patient.
    if (!reviving || !patient.is(ally) || ally.down()) return false;
    reviving = false;
    return true;
}

void LocalPlayer::finish_reviving() {
    if (down() || !reviving) return;
    reviving = false;
    on_revive_finished();
}

void LocalPlayer::recover() {
    get_up();
    dyingg = false;
}

// Zombies

bool LocalPlayer::suffer_attack(obj_zombie& zombie) {
    const bool doctor = zombie.type == ZombieKind::doctor;
    if (shield_is_up() || scr_check_pause() || down() || !zombie.active) return false;
    // One attack shuts out further biters while the flag is set, but a doctor gets through
    // regardless.
    if (being_attacked && !doctor) return false;
    being_attacked = true;
    if (doctor) {
        suffer_theft(zombie);
    } else {
        suffer_bite(zombie);
    }
    return true;
}

void LocalPlayer::suffer_bite(obj_zombie& zombie) {
    // Set before the checks below, so the view shakes even when the zombie cannot bite yet.
    shake = bite_shake;
    if (!zombie.canattack || dyingg || exists<obj_meat>()) return;
    zombie.rest_after_bite(attack_rest());
    take_bite();
    // The mummy takes 10 or nothing: with 9 in the purse pay() fails and no money screen appears.
    if (zombie.type == ZombieKind::mummy && pay(mummy_theft)) create<obj_money_screen>(zombie.position());
}

void LocalPlayer::suffer_theft(obj_zombie& doctor) {
    doctor.rest_after_theft(attack_rest());
    doctor.slow_doctor();
    lose_money(view_index == 0 ? doctor.doctake : doctor.doctake2);
    show_theft(doctor.position());
    // A doctor that has emptied the purse is destroyed. This has to come last, since the steps
    // above still use its position and theft amounts.
    if (cash() > 0) return;
    scr_sound_play(snd_doctor_arrive);
    doctor.destroy();
}

void LocalPlayer::show_theft(Vec2 at) {
    create<obj_money_screen>(at);
    // Not started again while it plays, so quick thefts do not pile up the sound.
    if (!sound_playing(snd_sfx_money_pick)) scr_sound_play(snd_sfx_money_pick);
}

void LocalPlayer::take_bite() {
    --hp;
    scr_sound_play(one_of({snd_player_hurt1, snd_player_hurt2, snd_player_hurt3}));
    scr_sound_play(snd_zombie_bite);
    if (view_index == 0) scr_vibration(Haptic::knock);
    flash_hurt();
}

void LocalPlayer::flash_hurt() {
    if (auto* counter = find<obj_level_counter>()) counter->flash_hurt(view_index);
}

LocalPlayer* player_of_view(int view_index) {
    LocalPlayer* player1 = nullptr;
    for (LocalPlayer& player : each<LocalPlayer>()) {
        if (player.view_index == view_index) return &player;
        if (player.view_index == 0) player1 = &player;
    }
    // A view without a player of its own falls back to player 1, so the result is null only if
    // that one is missing too.
    return player1;
}

}  // namespace vyx
