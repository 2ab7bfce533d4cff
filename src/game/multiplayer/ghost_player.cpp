/*
 * Shows the other players on the roster as figures and keeps them moving between messages. The
 * news methods mostly store targets, such as a place, a walking direction and a gun angle, and
 * on_step then walks, turns and animates the figure towards them. An alarm compares the figure
 * with its roster entry and sends it away once the name there no longer matches. Collisions handle
 * jump pads, doctors and revives, and a revive is announced to the other machines.
 */
#include "game/multiplayer/ghost_player.hpp"

#include <set>
#include <string>
#include <utility>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_shots.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/host_session.hpp"
#include "game/multiplayer/joiner_session.hpp"
#include "game/player/local_player.hpp"
#include "game/player/player.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/power_ups.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/weapon_table.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

constexpr double roster_check_period = 5;
constexpr double kneeling_time = 38;
constexpr double firing_pace = 3.5;
constexpr double longest_slide = 64;  ///< From further away than this it jumps to its player's place.
constexpr double widest_turn = 240;   ///< A greater change of aim has passed through 0.
constexpr double shop_blocking_reach = 50;
constexpr double name_tag_height = 68;  ///< Clear of the talking bubble.
/// A revive's frames, of which each level of the reviver's medic skill saves two.
constexpr int slowest_revive = 40;
constexpr int revive_frames_per_medic_level = 2;

/// A joiner may share the host's name, but not another joiner's. A figure on its way out stands for nobody:
/// a player who comes back under its name while it goes gets one of his own.
bool has_ghost(int slot) {
    for (const obj_ghost_player& ghost : each<obj_ghost_player>()) {
        if (ghost.stays() && ghost.name == roster()[slot].name &&
            (ghost.my_id == host_slot) == (slot == host_slot))
            return true;
    }
    return false;
}

/// The remote players counted in `bots` in this game. Each is counted once, however often he comes back: a
/// joiner by his name, the host by his place, since a joiner may share the host's name.
struct JoinedPlayers {
    std::set<std::pair<bool, std::string>> counted;
};

/// Once the count is full, nobody more is written down, so no stream of newcomers makes the list grow.
void count_in(int slot) {
    if (global().bots >= max_bots) return;
    // The insertion succeeds only for a new pair. A host and a joiner who are both called Sam
    // differ in the flag and count as two; when the joiner returns, his pair is already there and
    // adds nothing.
    if (shared<JoinedPlayers>().counted.emplace(slot == host_slot, roster()[slot].name).second)
        ++global().bots;
}

void create_ghost(int slot) {
    const auto* player = find<obj_player>();
    auto& ghost = create<obj_ghost_player>(player ? Vec2{player->xstart, player->ystart} : Vec2{});
    const RosterEntry& entry = roster()[slot];
    ghost.my_id = slot;
    ghost.name = entry.name;
    // A run_skill of 2 becomes about 0.67, where a division of whole numbers would give 0.
    ghost.running_skill = entry.run_skill / 3.0;
    ghost.dual_guns = entry.dual_guns;
    count_in(slot);
}

}  // namespace

// The count and the names must go together: with the old names kept, a player from the last game
// would not be counted in the next.
void forget_allies() {
    global().bots = 0;
    shared<JoinedPlayers>() = {};
}

obj_ghost_player* ghost_player(int slot) {
    for (obj_ghost_player& ghost : each<obj_ghost_player>()) {
        if (ghost.my_id == slot) return &ghost;
    }
    return nullptr;
}

// Calling it again makes only the figures that are lacking, since has_ghost finds the others.
void scr_create_ghost_players() {
    if (auto* host = find<obj_mp_server>()) host->share_gear_in(2);
    if (auto* joiner = find<obj_mp_client>()) joiner->share_gear_in(2);
    for (const int slot : roster_slots) {
        if (!roster()[slot].taken()) continue;
        if (slot != global().mp_id && !has_ghost(slot)) create_ghost(slot);
        trace(fmt::format("______{} / {} / {}", roster()[slot].name, slot, global().mp_id));
    }
}

void obj_ghost_player::on_create() {
    take_shape(depths::ally);
    xx = x;
    gun_sprite = spr_handgun;
    count_standing_allies();

    // The check has to wait: create_ghost fills in my_id and name only after this method is done,
    // and without a matching name the figure would be sent away.
    roster_check.set(roster_check_period);
    on_collision(&obj_ghost_player::bounce_on);
    on_collision(&obj_ghost_player::meet_zombie);
    on_collision(&obj_ghost_player::meet_ghost_zombie);
    on_collision(&obj_ghost_player::meet_player);
}

void obj_ghost_player::on_destroy() {
    count_standing_allies();
}

// --- News of its player ---

void obj_ghost_player::take_position(Vec2 place, Side walking, double vertical_speed) {
    dir = walking;
    // Only the target is stored for x, and `walk` closes the gap later, while y is taken over at
    // once. That new height can put the figure inside a wall, hence the call to leave_wall after
    // it.
    xx = place.x;
    y = place.y;
    leave_wall();
    set_vspeed(vertical_speed);
}

void obj_ghost_player::take_gun(SpriteId sprite, double angle, double animation_speed) {
    new_gun_angle = angle;
    gun_image_speed = animation_speed;
    // A sprite number that does not exist leaves the old gun in hand, though the angle and speed
    // are still taken.
    if (sprite_exists(sprite)) {
        gun_sprite = sprite;
    } else {
        trace("GHOST GUN CORRUPTED");
    }
}

void obj_ghost_player::kneel() {
    reviving = true;
    kneeling.set(kneeling_time);
}

void obj_ghost_player::follow_roster() {
    const RosterEntry& player = roster()[my_id];
    // The name is compared as well, because the slot may have passed to another player. The alarm
    // is set again only on a match, so a figure on its way out is not checked any more.
    if (in_multiplayer() && player.name == name) {
        outfit = {player.hair, player.torso, player.pants, sleeves_of(player.torso)};
        roster_check.set(roster_check_period);
        return;
    }
    create<obj_poof>(position());
    active = visible = false;
    leaving.set(2);
}

// --- A step ---

void obj_ghost_player::on_step() {
    if (!active) return;
    // This comes before animate_legs, which swaps the walking sprite for the standing one but
    // leaves a jump as it is.
    sprite_index = place_free(x, y + 2) ? spr_player_jump : spr_player_walk;
    fall_or_stand();
    if (gun_in_action()) swing();
    walk();
    turn_gun();
    animate_legs();
    image_xscale = gun_angle > 90 && gun_angle < 270 ? -1 : 1;
    animate_gun();
    if (standing()) {
        visible = true;
        revaa = false;
        bleed_out = 0;
    } else if (visible) {
        // Bleeding out ends by hiding the figure, so this stops until the player stands again and
        // the branch above shows him.
        lie_dying();
    }
    keep_in_bounds();
    move_to({1.0 * round_even(x), 1.0 * round_even(y)});
}

void obj_ghost_player::fall_or_stand() {
    // A push from a message or a jump pad arrives in vspeed. It moves to v_speed and is cleared,
    // so that the next step does not take it a second time.
    if (vspeed() != 0) v_speed = vspeed();
    set_vspeed(0);
    // Both probes, 3 to either side, must find nothing below, so a figure at a ledge still stands
    // while one of them meets ground.
    in_air = place_free(x - 3, y + 1) && place_free(x + 3, y + 1);
    if (!in_air) v_speed = 0;
    fall();
}

void obj_ghost_player::walk() {
    const double pace = gun_in_action() ? firing_pace : walking_speed_for(running_skill);
    moving_speed = sign(dir) * pace * scr_delta_time();
    // While its player walks, the figure goes at its own pace and ignores the reported x, apart
    // from leaving walls. The difference is made up once he stops.
    if (dir == Side::none) {
        catch_up();
    } else if (place_free(x + moving_speed, y)) {
        x += moving_speed;
    }
}

void obj_ghost_player::catch_up() {
    leave_wall();
    // From 100 towards 140 it goes to 120, then 130. With a gap of 64 or more it jumps there at
    // once.
    x = std::abs(xx - x) < longest_slide ? (x + xx) / 2 : xx;
}

void obj_ghost_player::leave_wall() {
    // It moves only if the reported x is free at this height, so it never swaps one wall for
    // another.
    if (!place_free(x, y) && place_free(xx, y)) x = xx;
}

void obj_ghost_player::turn_gun() {
    const double turn = new_gun_angle - gun_angle;
    // From 100 to 140 the gun first turns to 120. From 350 to 10 the difference is -340, so it is
    // set at once and does not sweep back through the whole circle.
    gun_angle += std::abs(turn) < widest_turn ? turn / 2 : turn;
}

void obj_ghost_player::animate_legs() {
    if (dir == Side::none) {
        image_index = image_speed = 0;
        if (sprite_index == spr_player_walk) sprite_index = spr_player_stand;
    } else if (x != xprevious) {
        // The two signs cancel when it walks the way it faces, so the legs run forward; walking
        // backwards makes the speed negative and plays them in reverse.
        image_speed = 0.5 * scr_delta_time() * sign(x - xprevious) * image_xscale;
    }
}

void obj_ghost_player::animate_gun() {
    const int last_frame = frame_count(gun_sprite) - 1;
    gun_image += gun_image_speed;
    if (gun_image_speed != 0 && below(gun_image, last_frame)) return;
    // The overshoot is carried over: with a last frame of 5, an image of 5.2 becomes -0.2. That
    // rounds to 0, so gun_in_action is false for a moment between two rounds of the animation.
    gun_image = gun_image_speed == 0 ? 0 : last_frame - gun_image;
    melee_canhit = true;
}

bool obj_ghost_player::gun_in_action() const {
    return round_even(gun_image) != 0;
}

bool obj_ghost_player::holds_cutting_weapon() const {
    return gun_sprite == spr_katana_bloody || is_chainsaw_sprite(gun_sprite);
}

void obj_ghost_player::swing() {
    // The flag is used up only by a cutting weapon, as it is tested last. animate_gun sets it
    // again at the end of the animation, which makes one cut per swing.
    if (!holds_cutting_weapon() || !std::exchange(melee_canhit, false)) return;
    auto& cut = create<obj_ghost_melee>(position());
    cut.mp_id = my_id;
    cut.image_angle = gun_angle - 180;
    // The test is for the sound and not for this figure, so a second chainsaw does not start it
    // again while it plays.
    if (is_chainsaw_sprite(gun_sprite) && !sound_playing(snd_chainsaw_loop_ghost))
        scr_sound_play_3D(*this, snd_chainsaw_loop_ghost);
}

void obj_ghost_player::lie_dying() {
    auto* shop = nearest<obj_weapon_parent>(position());
    if (shop && distance_to(*shop) < shop_blocking_reach) shop->hide_for_a_while();
    // bleed_out is a fraction that reaches 1 after bleed_out_frames; the pointers fade by it too.
    bleed_out += scr_delta_time() / bleed_out_frames;
    if (below(bleed_out, 1)) return;
    visible = false;
    move_to({0, 0});
}

// --- What it touches ---

void obj_ghost_player::bounce_on(obj_jumper& pad) {
    if (pad.activated && standing()) set_vspeed(-pad.powerr);
}

void obj_ghost_player::meet_zombie(obj_zombie& zombie) {
    if (zombie.type == ZombieKind::doctor && !shield_is_up()) zombie.slow_doctor();
}

void obj_ghost_player::meet_ghost_zombie(obj_ghost_zombie& zombie) {
    if (zombie.type != ZombieKind::doctor || shield_is_up() || down() || !visible) return;
    zombie.slow_doctor();
    create<obj_money_screen>(position());
}

/// The revive itself runs on the machine of whoever is down.
void obj_ghost_player::meet_player(obj_player& player) {
    if (!visible) return;
    if (hp == full_hp && player.standing()) player.reviving = false;
    // revaa keeps the message from going out again on each step of contact. on_step clears it when
    // the player is standing.
    if (revaa || !player.chooses_to_revive(*this)) return;
    const int medic_level = round_even(3 * player.skills.medic);
    // The medic skill is a fraction in thirds: 0.67 gives level 2 and 40 - 2 * 2 = 36 frames. The
    // message carries this count unscaled, and only the local wait below is scaled.
    const int frames = slowest_revive - revive_frames_per_medic_level * medic_level;
    announce(wire::PlayerRevive{.revived = my_id, .reviver = global().mp_id, .frames = frames});
    revaa = true;
    player.start_reviving(scaled_frames(frames));
}

// --- Drawing ---

GunPose obj_ghost_player::gun_pose() const {
    // The gun turns by its angle, so at 180 it would hang upside down; the -1 of a figure facing
    // left flips it upright.
    return {.sprite = gun_sprite,
            .frame = gun_image,
            .at = {x, y - body_y},
            .angle = gun_angle,
            .yscale = image_xscale};
}

void obj_ghost_player::on_draw() {
    bob();
    if (standing() && !reviving) {
        scr_ghost_draw();
    } else {
        show_pose(false);
    }
    if (talking) draw_talking_bubble();
}

void obj_ghost_player::scr_ghost_draw() const {
    const Figure look = figure();
    const SpriteId gun = plain_look(gun_sprite);
    // The order is from back to front: the second pistol lies behind the body, and the gun in hand
    // covers it.
    scr_draw_player_shadows(look);
    if (dual_guns && (gun == spr_handgun || gun == spr_dual_handgun_reload)) draw_second_pistol(look);
    draw_gun_back(look);
    draw_standing_figure(look);
    draw_gun(look.gun, outfit.sleeves);
}

void obj_ghost_player::draw_talking_bubble() {
    // Drawing happens once per view, so only the first one moves the bubble on. It shrinks from 1
    // to 0.8 in about 20 frames at normal speed, then starts over.
    if (current_view() == 0) talking_scale -= scr_delta_time() / 100;
    if (below(talking_scale, 0.8)) talking_scale = 1;
    draw_sprite(spr_talking, 0, x, y - 16,
                {.xscale = -image_xscale, .yscale = talking_scale, .alpha = 1 - talking_scale / 3});
}

void scr_ghost_draw_arrows(const obj_ghost_player& ghost) {
    const std::string_view mark = is_developer(ghost.name) ? "|DEV" : "";
    draw_name_tag(ghost.x, ghost.y - name_tag_height,
                  fmt::format("(P{}{}) {}", ghost.my_id, mark, ghost.name), Colour::aqua, 1);
    const auto* player = find<obj_player>();
    if (!player) return;

    const double alpha = 1 - ghost.bleed_out;
    // A fallen ally gets a help marker if our player stands. One on his feet is pointed at only
    // when out of view, by an arrow if our player stands and a yellow pointer if he is down.
    if (ghost.down()) {
        if (player->standing())
            draw_help_marker(ghost.figure(), player->position(), alpha, 1 - ghost.bleed_out / 2);
    } else if (point_in_view(ghost.position())) {
        return;
    } else if (player->standing()) {
        draw_sprite(spr_zombie_arrow, 1, view(current_view()).centre().x, player->y,
                    {.angle = direction_between(player->position(), ghost.position()), .alpha = 0.9});
    } else {
        draw_ally_pointer(ghost.figure(), player->position(), Colour::yellow,
                          {.alpha = alpha, .blood = true, .gun_at_rest = false});
    }
}

}  // namespace vyx
