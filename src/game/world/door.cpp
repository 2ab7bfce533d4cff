/*
 * Sells doors, or blows them open, and keeps the price and the unlocking round that all doors
 * share. A closed door makes its offer and, if it is a trap, charges its flash. A sale or a peer's
 * news makes it shrink away, while a trap's fuse makes it explode. Both ways end in `on_destroy`,
 * which records the door, opens its spawn points, raises the price and clears the bots' path.
 */
#include "game/world/door.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/player/player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/world/fixture.hpp"
#include "game/world/placement.hpp"

namespace vyx {
namespace {

constexpr std::string_view record_file = "doors.ini";
constexpr std::string_view record_section = "doors";

constexpr double price_without_key = 9'999'999'999;
constexpr double price_while_locked = 999'999'999;
constexpr int price_step = 50;
constexpr int first_round_on_sale = 5;
constexpr int rounds_between_doors = 2;
constexpr int trap_round = 8;  ///< One earlier for each ally who stands.
constexpr double blast_fine = 100;
constexpr double blast_shake = 10;
constexpr double retract_speed = 0.2;   ///< Of its height, a frame at 30 a second.
constexpr double warning_rate = 0.2;    ///< How fast a trap door's flash grows, a step.
constexpr double frames_to_bleach = 5;  ///< On EASY there are no keys, and a green door soon turns white.
constexpr double half_height = 32;
constexpr double leaf_width = 32;

int first_price() {
    return (in_room(map_homerun) ? 300 : 200) + (in_multiplayer() ? 50 : 0);
}

int highest_price() {
    return (on_easy() ? 350 : 500) + (in_multiplayer() ? 400 : 0);
}

}  // namespace

void obj_door::on_create() {
    sprite_index = spr_solid;
    mask_index = spr_solid;
    image_index = random_int(0, image_number() - 1);
    image_speed = 0;
    depth = depths::door;
    set_solid(true);
    global().door_cost = first_price();
    global().door_unlock = first_round_on_sale;
    if (on_easy()) bleaching.set(frames_to_bleach);
}

void obj_door::on_placed(const Directive& line) {
    mycolor = placed_key_colour(line);
    trap_door = line.whole("trap", 0) != 0;
    spawns = placed_points(line, "spawn");
    image_xscale = line.whole("leaves", 1);
}

// The state is read afresh for each line: a door bought in this step starts to shrink at once and
// charges no further.
void obj_door::on_step() {
    if (state == State::closed && !downed_bot_beside(*this)) offer();
    if (state == State::closed && trap_door) charge_trap();
    if (state == State::opening) retract();
}

bool obj_door::round_locked() const {
    // Only white doors wait for a round. With `door_unlock` at 5, round 4 is locked and round 5 is
    // not.
    return mycolor == Colour::white && global().door_unlock > global().level && !on_easy() && !in_challenge();
}

double obj_door::cost() const {
    if (round_locked() && !in_debug_mode()) return price_while_locked;
    if (mycolor == Colour::white) return global().door_cost;
    const auto* player = find<obj_player>();
    // Green is free with the key. Without it, or in any other colour, the door asks the
    // unreachable price.
    return mycolor == Colour::green && player && player->green_key ? 0 : price_without_key;
}

void obj_door::offer() {
    const std::string text = round_locked() ? fmt::format("Door unlocked#at ROUND {}", global().door_unlock)
                             : mycolor == Colour::green ? "Green key needed#Click to open"
                                                        : priced(cost(), "Click to open");
    if (!offer_use(*this, text) || !sell(*this, cost())) return;
    // Having an opener is what makes `on_destroy` tell the peers.
    my_id = global().mp_id;
    start_opening();
}

void obj_door::open_for_peer(int opener) {
    // News of a door that is already opening or exploding changes nothing.
    if (state != State::closed) return;
    // Only the host keeps the opener, so a joiner does not announce the same door again.
    if (is_host()) my_id = opener;
    start_opening();
}

void obj_door::start_opening() {
    state = State::opening;
    // A trap door can be bought between the lighting of its fuse and the blast, which must then
    // not follow.
    fuse.cancel();
    set_solid(false);
    if (!sound_playing(snd_open_door)) scr_sound_play_3D(*this, snd_open_door);
}

/// Shrinks towards its top edge.
void obj_door::retract() {
    image_yscale -= retract_speed * scr_delta_time();
    // Keeps the top edge in place. At half scale the door has moved up 16 and reaches 16 above its
    // middle, which is 32 above `ystart`, as before.
    y = ystart - half_height * (1 - image_yscale);
    if (at_most(image_yscale, 0)) destroy();
}

void obj_door::charge_trap() {
    // With two allies alive, the trap is due from round 6.
    if (global().level < trap_round - global().alive_bots) return;
    // From 0, five steps of 0.2 fill the flash, and the sixth lights the fuse.
    if (below(xplode, 1)) {
        xplode += warning_rate;
    } else {
        blow_open();
    }
}

void obj_door::blow_open() {
    if (state != State::closed) return;
    xplode = 1;
    // The door stays closed until the fuse runs out.
    fuse.set(1);
}

void obj_door::explode() {
    trace("XPLODE");
    state = State::exploding;
    set_solid(false);
    if (auto* player = find<obj_player>(); player && !in_challenge()) player->pay(blast_fine);
    shake_view(blast_shake);
    scr_sound_play(snd_explosion);
    sprite_index = spr_xplode;
    image_index = 0;
    image_speed = scr_delta_time();
    depth = depths::explosion;
}

// A closed door's animation stands still, so this comes only once the explosion has played.
void obj_door::on_animation_end() {
    destroy();
}

void obj_door::on_destroy() {
    ini(record_file).set(record_section, std::to_string(door_id), 1);
    if (my_id) announce(wire::DoorOpen{.door = door_id, .slot = *my_id});
    open_spawns(*this, position());
    // Every door that goes raises the price, blasted ones too. Alone, off EASY and on a map that
    // starts at 200, the next costs 250, and from the sixth door gone it stays at 500.
    global().door_cost = std::min(global().door_cost + price_step, highest_price());
    global().door_unlock += rounds_between_doors;
    scr_vibration(Haptic::thump);
    if (PathGrid* grid = path_grid()) {
        // The starting position counts here, because shrinking has moved `y`.
        grid->set_blocked(Vec2{xstart, ystart}, false);
        // The way through a double door leads downward, past all of it.
        const Box doorway{0, -half_height, image_xscale * leaf_width, half_height};
        if (image_xscale > 1) grid->set_blocked(doorway.moved({xstart, ystart}), false);
    }
}

void obj_door::on_draw() {
    if (state == State::exploding) {
        draw_sprite(sprite_index, image_index, box().centre().x, y);
        return;
    }
    // Neighbouring leaves take successive frames, so a double door does not show the same picture
    // twice.
    for (int leaf = 0; leaf < image_xscale; ++leaf) {
        draw_sprite(sprite_index, image_index + leaf, x + leaf * leaf_width, y,
                    {.yscale = image_yscale, .tint = mycolor});
    }
    if (xplode > 0) fill_rectangle(box(), Colour::white, xplode);
}

void reset_door_record() {
    files().discard(record_file);
}

bool door_was_opened(int door_id) {
    return ini(record_file).whole(record_section, std::to_string(door_id)) == 1;
}

}  // namespace vyx
