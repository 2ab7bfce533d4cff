/*
 * Creates the bots, counts the allies that stand, and runs each bot's frame. The step senses the
 * ground, then looks for enemies, reads the path, falls, revives and steers; the end step picks
 * the sprite from the resulting directions and brings the gun along. Drawing also advances the
 * dying of a downed bot. While a question is open, the bot neither thinks nor walks. The debug key
 * adds healing, a pull on the camera and an overlay.
 */
#include "game/allies/bot.hpp"

#include <algorithm>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot_weapon.hpp"
#include "game/allies/path_probe.hpp"
#include "game/allies/player2.hpp"
#include "game/core/depths.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/fridge.hpp"
#include "game/world/jump_pad.hpp"

namespace vyx {
namespace {

constexpr double start_scatter = 10;
constexpr double walk_animation = 0.4;

// Frames after its creation, at any frame rate.
constexpr double first_shopping = 60;
constexpr double first_reversal_rest = 5;

/// The debug key: it heals the bots, sends them to player 1, and shows how they find their way.
bool bots_inspected() {
    return in_debug_mode() && key_held(Key::space);
}

/// On a bot it is white that leaves the pants undyed, and black is a dye like any other.
Colour bot_dye(Colour pants) {
    // White takes over the value black, so real black has to move aside to the nearly equal rgb(1,
    // 1, 1) to stay a dye.
    if (pants == Colour::white) return Colour::black;
    return pants == Colour::black ? rgb(1, 1, 1) : pants;
}

void draw_grid(const PathGrid& grid) {
    constexpr double cell = 32;
    const PenScope faint({.colour = Colour::blue, .alpha = 0.4});
    const View& camera = view(current_view());
    // Starting on a multiple of the cell size keeps the grid fixed to the room while the camera
    // moves: a camera at 100 starts at 96.
    for (double top = std::floor(camera.y / cell) * cell; top < camera.bottom(); top += cell) {
        for (double left = std::floor(camera.x / cell) * cell; left < camera.right(); left += cell) {
            outline_rectangle(left, top, left + cell, top + cell);
            if (grid.blocked({left, top})) fill_rectangle(left, top, left + cell, top + cell);
        }
    }
}

}  // namespace

// The team

void create_bots() {
    Globals& game = global();
    for (obj_bot_creator& marker : each<obj_bot_creator>()) {
        game.bots = game.botti;
        for (int number = 1; number <= game.botti; ++number) {
            // A lone bot stands exactly on the marker; several are scattered at random so that
            // they do not start on one spot.
            const Vec2 offset =
                game.botti == 1 ? Vec2{} : Vec2{random_real(start_scatter), random_real(start_scatter)};
            create<obj_bot>(marker.position() + offset).dress_as(number);
        }
        count_standing_allies();
        marker.destroy();
    }
}

void call_bots_for_help() {
    for (obj_bot& bot : each<obj_bot>()) {
        if (bot.standing()) bot.search_for_player = true;
    }
}

// Counts afresh on each call, so calling it twice or in any order does no harm. The result is
// capped at max_bots.
void count_standing_allies() {
    const auto* player2 = find<obj_player2>();
    int standing = player2 && player2->standing() ? 1 : 0;
    for (const obj_bot& bot : each<obj_bot>()) {
        if (bot.standing()) ++standing;
    }
    for (const obj_ghost_player& remote : each<obj_ghost_player>()) {
        if (remote.standing()) ++standing;
    }
    global().alive_bots.count_ = std::min(standing, max_bots);
}

// One bot

void obj_bot::on_create() {
    take_shape(depths::ally);
    dir = one_of({Side::none, Side::right, Side::left});
    // None is left out here, because the sign of look_dir becomes the sprite's horizontal scale.
    look_dir = one_of({Side::right, Side::left});
    // Each bot draws its own distances, so a team does not react in step. The base for sight lies
    // beyond that for following, so it can see zombies that it will not walk after.
    d_s_enemy = 380 + random_real(80);
    d_f_enemy = 300 + random_real(50);
    d_r_enemy = 50 + random_real(150);
    enemy = target = find<obj_player>();

    mygun = create<obj_bot_weapon>(position());
    mygun->holder = this;
    create<obj_search_player>(position()).destroy();  // Plans a path in its creation, and is gone at once.
    count_standing_allies();

    shopping.set(first_shopping);
    reversal_rest.set(first_reversal_rest);
    thinking.set(1);
    on_collision(&obj_bot::use_pad);
    // bump takes no parameter from which the other type could be deduced, so it is named here and
    // for doors.
    on_collision<obj_solid_parent>(&obj_bot::bump);
    on_collision<obj_door>(&obj_bot::bump);
    on_collision(&obj_bot::try_fridge);
    on_collision(&obj_bot::meet_bot);
    on_collision(&obj_bot::meet_player1);
    on_collision(&obj_bot::suffer_bite);
}

void obj_bot::on_destroy() {
    // The gun is an entity of its own, made in on_create, and would outlive its bot.
    gun().destroy();
}

obj_bot_weapon& obj_bot::gun() const {
    // The cast is unchecked and relies on on_create having stored an obj_bot_weapon.
    return static_cast<obj_bot_weapon&>(*mygun);
}

void obj_bot::dress_as(int bot_number) {
    number = bot_number;
    name = bot_name(number);
    outfit = bot_outfit(number);
    // The outfit is fetched anew just before, so the dye is converted once. A second pass would
    // turn white, by then black, into rgb(1, 1, 1).
    outfit.pants = bot_dye(outfit.pants);
    outfit.headset = number;
}

void obj_bot::on_step() {
    sense_ground();
    if (vspeed() != 0) v_speed = vspeed();  // The engine has carried it through the first frame of a jump.
    // The speed now lives in v_speed. Left in the engine as well, it would move the bot a second
    // time.
    set_vspeed(0);
    if (bots_inspected()) {
        search_for_player = true;
        hp = full_hp;
    }
    act = "none";
    if (!global().ask_question) play_step();
    // Comes after the movement, so that it limits where the bot ended up in this step.
    if (starting_side == Side::right) x = std::min(x, room().width - edge_strip);
}

void obj_bot::play_step() {
    scr_check_enemy();
    if (search_for_player) read_path();
    fall();
    scr_revive_player();
    on_detour = take_detour();
    if (!on_detour) find_own_way();
    // Stored last, so that during the next step it still holds the direction of this one.
    last_dir = dir;
}

void obj_bot::on_outside_room() {
    scr_show_message(
        "Somehow, your bot got himself out of the map.. (Derp)#"
        "Please, report this bug (and map your bot falled out from)#"
        "to Quillmoss's facebook page#and we will fix this problem");
    const auto* player = find<obj_player>();
    move_to(player ? Vec2{player->xstart, player->ystart} : Vec2{xstart, ystart});
    // Without this the bot would arrive at the start with the speed of its fall.
    v_speed = 0;
}

void obj_bot::on_end_step() {
    if (standing()) choose_sprite();
    // Has to follow choose_sprite, which sets the speed again for a walking bot.
    if (global().ask_question) image_speed = 0;
    image_xscale = sign(look_dir);
    bob();
    gun().move_to({x, y - body_y});
    gun().image_yscale = image_xscale;
    count_standing_allies();
    if (bots_inspected()) pull_view();
}

void obj_bot::choose_sprite() {
    // A bot in the air gets the jump sprite even while it moves sideways, unless it is reviving.
    if (in_air && !reviving) {
        stop_walking();
        sprite_index = spr_player_jump;
    } else if (dir == Side::none) {
        stop_walking();
    } else {
        // The walk and the gaze are independent: a bot that goes left while facing right steps
        // backwards.
        sprite_index = dir == look_dir ? spr_player_walk : spr_player_walk_back;
        image_speed = walk_animation * scr_delta_time();
    }
}

void obj_bot::on_draw() {
    show_pose(global().effects);
    if (down()) lie_dying();  // In each view, so the split screen hurries it.
    if (ended()) return;
    draw_name_tag(x, y - 44, name, Colour::white, 2);
    if (bots_inspected()) draw_debug_overlay();
}

// Debugging

void obj_bot::pull_view() const {
    View& camera = view();
    // Closes a tenth of the gap in each frame: 100 off centre moves the camera by 10, then by 9.
    const Vec2 eased = camera.origin() + (position() - camera.centre()) * 0.1;
    // The lower limit is applied last, so it wins in a room smaller than the view.
    camera.x = std::max(std::min(eased.x, room().width - camera.width), view_edge_strip);
    camera.y = std::max(std::min(eased.y, room().height - camera.height), 0.0);
}

void obj_bot::draw_debug_overlay() const {
    const PenScope scope({.font = pen().font});
    if (const PathGrid* grid = path_grid()) draw_grid(*grid);
    // Each line joins a point to the one before it, so a path of one point or none draws nothing.
    for (std::size_t i = 1; i < mypath.size(); ++i)
        draw_line(mypath[i - 1], mypath[i], Colour::red, Colour::red);

    // The overlay shows left as 2, not as a negative sign.
    const int dir_number = dir == Side::left ? 2 : sign(dir);
    const std::string state = fmt::format("dir={}#main_act={}#act={}#JUMP={:d}", dir_number,
                                          search_for_player ? "searching for player" : "none", act, jump);
    draw_shadowed_text(x - 16, y - 114, state, Colour::white, 2);

    if (const auto* player = find<obj_player>()) {
        const Colour colour = has_clear_walk_to(*player) ? Colour::blue : Colour::orange;
        draw_line(position() + to_knees, player->position() + to_knees, colour, colour);
    }
}

}  // namespace vyx
