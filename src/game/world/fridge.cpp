/*
 * Takes a fridge through a cycle of animation and alarms: shut, opening, standing open, closing,
 * shut. Each way of buying ends in open, which records who is to get the prize; the prize itself
 * is handed out when the opening animation ends. The spots are gathered once, a frame after
 * creation, and later moves draw from that list. Purchases and moves are announced to the other
 * machines. An accessory fridge shares only the opening and the prize, then destroys itself.
 */
#include "game/world/fridge.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/player/player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/meat.hpp"
#include "game/world/fixture.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

constexpr int price = 300;
constexpr int shut_frame = 1;
constexpr int open_frame = 5;
constexpr double opening_speed = 0.3;
constexpr double closing_speed = 0.5;
constexpr double accessory_opening_speed = 0.7;  ///< Until its set-up, a frame after its creation.
constexpr double accessory_scale = 3;
constexpr int most_spot_draws = 50;
constexpr int vanishing_priority = 30;
constexpr double power_up_height = 16;  ///< Above the spot that it leaves.

constexpr double frames_to_first_spot = 5;
constexpr double frames_standing_open =
    50;  ///< Multiplied by the frame-time factor, where closing is divided.
constexpr double frames_closing = 5;

void leave_power_up(Vec2 at) {
    const auto kind = static_cast<PowerUp>(random_int(0, power_up_count - 1));
    // A shield drawn while one is already up is not drawn again, so that move leaves no power-up
    // behind.
    if (kind != PowerUp::shield || !shield_is_up()) drop_power_up(at, kind);
}

}  // namespace

void obj_fridge_place::on_create() {
    sprite_index = spr_fridge_place;
    image_speed = 0;
    depth = depths::fixture;
}

void obj_fridge_place::on_draw() {
    draw_sprite(sprite_index, 1, x, y, {.tint = Colour::green, .alpha = 0.8});
}

void obj_fridge::on_create() {
    sprite_index = spr_fridge;
    depth = depths::fixture;
    visible = false;
    shut();
    // The accessory flag is assigned after create returns, so the set-up that depends on it has to
    // wait for an alarm.
    setting_up.set(1);
    // Five frames leave set_up, due after one, time to fill spots before the first draw from them.
    if (!is_joiner()) first_placement.set(frames_to_first_spot);
    if (in_challenge()) destroy();
}

void obj_fridge::set_up() {
    if (accessory) {
        image_speed = opening_speed * scr_delta_time();
        return;
    }
    // The positions are copied before the markers go, because later moves read only spots.
    for (obj_fridge_place& marker : each<obj_fridge_place>()) {
        spots.push_back(marker.position());
        marker.destroy();
    }
    const auto* game = find<obj_level_counter>();
    if (game && game->overkill_fridge > 0) sprite_index = spr_OK_fridge;
}

void obj_fridge::take_first_spot() {
    visible = true;
    if (accessory) return;
    move_to_random_spot();
    announce_place();
}

void obj_fridge::relocate() {
    // A joiner leaves no power-up and draws no spot. It announces the position that it still has,
    // which serves as its request to the host.
    if (!is_joiner()) {
        // The power-up has to be dropped before the move, since x and y still name the old spot
        // here.
        leave_power_up({x, y - power_up_height});
        move_to_random_spot();
    }
    scr_sound_play_custom(snd_fridge_vanish, vanishing_priority);
    announce_place();
}

/// It looks for one on another floor and in another column.
void obj_fridge::move_to_random_spot() {
    // Without markers the fridge stays where it is. The check also keeps the unsigned size() - 1
    // below from wrapping round.
    if (spots.empty()) return;
    std::size_t index = 0;
    // Stops at the first spot that differs from the present one in both x and y. If none turns up
    // in 50 draws, the last one drawn is used, even if it shares a floor or is the present spot.
    // With 4 spots the draw runs up to 3, so the rounded index stays in range.
    for (int draw = 0; draw < most_spot_draws; ++draw) {
        index = static_cast<std::size_t>(round_even(random_real(static_cast<double>(spots.size() - 1))));
        if (spots[index].x != x && spots[index].y != y) break;
    }
    trace(fmt::format("FRIDGE VANISHED {} / {}", spots.size(), index));
    move_to(spots[index]);
}

void obj_fridge::announce_place() const {
    announce(wire::FridgeMoved{.slot = global().mp_id, .x = x, .y = y});
}

void obj_fridge::on_step() {
    if (!accessory) visible = scr_deactivate_drawing(*this);
}

void obj_fridge::on_draw() {
    if (accessory) {
        const Vec2 centre = view(current_view()).centre();
        draw_sprite(sprite_index, image_index, centre.x, centre.y + 32,
                    {.xscale = accessory_scale, .yscale = accessory_scale});
        return;
    }
    if (global().effects) {
        draw_sprite(sprite_index, image_index, x - 4, y,
                    {.yscale = 0.8, .tint = Colour::black, .alpha = 0.5});
    }
    draw_self();
    // The sale happens while drawing, which runs for each view, so it is tied to view 0 to be made
    // once a frame.
    if (current_view() == 0 && ready() && !blocked()) offer();
}

bool obj_fridge::ready() const {
    // The speed matters as much as the frame: open changes only the speed, so right after a sale
    // the frame is still 1 and would pass for shut.
    return image_index == shut_frame && image_speed == 0;
}

/// A bait or a downed ally lies there, whose own prompt comes first.
bool obj_fridge::blocked() const {
    const auto* bait = nearest<obj_meat>(position());
    return (bait && !bait->taken && bait->box().contains(position())) || downed_ally_on(*this);
}

bool obj_fridge::is_free() const {
    // The sprite doubles as the state: whoever changes it also changes the price.
    return sprite_index == spr_OK_fridge;
}

void obj_fridge::spend_free_buy() {
    auto* game = find<obj_level_counter>();
    // The counter drops only for a free buy. From 2, the first buy leaves 1 and keeps the sprite,
    // and the second reaches 0 and brings the price back.
    if (is_free() && (!game || --game->overkill_fridge <= 0)) sprite_index = spr_fridge;
}

void obj_fridge::offer() {
    const int cost = is_free() ? 0 : price;
    if (!offer_use(*this, priced(cost, "Click for ???"))) return;
    customer = sell(*this, cost);
    if (!customer) return;
    open(Buyer::player);
    scr_sound_play(snd_buy);
    announce(wire::FridgeBought{.slot = global().mp_id});
}

void obj_fridge::open_for_bot() {
    if (!ready()) return;
    open(Buyer::bot);
    scr_sound_play_3D(*this, snd_buy);
}

void obj_fridge::open_for_peer(int buyer_slot) {
    // The peer's purchase only plays the animation here. The host passes the news on even if its
    // own fridge was not ready, under the buyer's slot and not its own.
    if (ready()) open(Buyer::nobody);
    if (is_host()) announce(wire::FridgeBought{.slot = buyer_slot});
}

void obj_fridge::open(Buyer opener) {
    buyer = opener;
    image_speed = opening_speed * scr_delta_time();
}

void obj_fridge::on_animation_end() {
    if (accessory) {
        if (auto* player = find<obj_player>()) reward_player(*player);
        destroy();
        return;
    }
    // If the customer is gone by now, no prize is given and no free buy is spent. Bots never spend
    // one.
    if (buyer == Buyer::player && customer) {
        reward_player(*customer);
        spend_free_buy();
    } else if (buyer == Buyer::bot) {
        reward_bot();
    }
    buyer = Buyer::nobody;
    // Holding frame 5 keeps ready() false, so nothing can be bought while it stands open.
    image_index = open_frame;
    image_speed = 0;
    standing_open.set(frames_standing_open * scr_delta_time());
}

void obj_fridge::start_closing() {
    // A negative speed plays the opening backwards. The alarm then calls shut, which sets the
    // frame to exactly 1, as the equality test in ready() needs.
    image_speed = -closing_speed * scr_delta_time();
    closing.set(scaled_frames(frames_closing));
}

void obj_fridge::shut() {
    image_index = shut_frame;
    image_speed = 0;
}

obj_fridge* map_fridge() {
    for (obj_fridge& fridge : each<obj_fridge>()) {
        if (!fridge.accessory) return &fridge;
    }
    return nullptr;
}

void open_accessory_fridge(Vec2 at) {
    auto& fridge = create<obj_fridge>(at);
    fridge.accessory = true;
    // Replaces the zero speed that shut set during creation. set_up swaps it for the frame-time
    // scaled speed a frame later.
    fridge.image_speed = accessory_opening_speed;
    fridge.depth = depths::accessory_fridge;
}

}  // namespace vyx
