/*
 * Runs two hidden finds. A phone bobs in place until a player touches it, is recorded once for its
 * map in the globals and the ini store, then rises with a message and vanishes. A floor mark
 * lights up under a player who stays on it, and two lit together reveal a picture layer by layer,
 * each mark reading the other's `glow`.
 */
#include "game/world/secrets.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"

namespace vyx {
namespace {

constexpr int bob_up = -8;
constexpr int bob_down = 4;

constexpr double divide_between_marks = 1864;
constexpr Vec2 picture_place{1856, 592};
constexpr int picture_layers = 3;
constexpr int seconds_to_light = 10;

/// The index of the map being played, if it is one of those with a contact to find.
std::optional<std::size_t> phone_map() {
    const auto map = current_map();
    if (!map || *map >= std::ssize(global().map_bot)) return std::nullopt;
    return *map;
}

void record_contact() {
    const auto map = phone_map();
    // Marks the map and tests the old mark in one go, so a contact found before writes nothing and
    // is not counted twice in the total.
    if (!map || std::exchange(global().map_bot[*map], true)) return;
    scr_ini_write_real("phones", fmt::format("map{}", *map + 1), 1);
    scr_ini_write_real("phones", "total", ++global().found_bots);
}

}  // namespace

void obj_mobile_phone::on_create() {
    sprite_index = spr_mobile_phone;
    depth = depths::pickup;
    if (on_easy() || in_multiplayer()) {
        // Without the collision handler it is only a faint picture that cannot be taken.
        image_alpha = 0.5;
    } else {
        on_collision<LocalPlayer>(&obj_mobile_phone::pick_up);
    }
    if (const auto map = phone_map(); map && global().map_bot[*map]) destroy();
}

void obj_mobile_phone::pick_up() {
    scr_vibration(Haptic::knock);
    // The phone lives on while its message rises, so it can be touched again; only the first touch
    // counts.
    if (std::exchange(taken, true)) return;
    record_contact();
    play_click();
    depth = depths::screen_effect;
}

void obj_mobile_phone::on_end_step() {
    if (!taken) return bob();
    y -= 0.8;
    if (ystart - y > 100) destroy();
}

void obj_mobile_phone::bob() {
    yy += yy_rising ? 1 : -1;
    // `yy` turns at 4 and at -8, so a full swing takes 24 steps.
    if (yy == bob_down || yy == bob_up) yy_rising = !yy_rising;
    y = std::clamp(y, ystart + bob_up, ystart + bob_down) + yy;
}

void obj_mobile_phone::on_draw() {
    if (!taken) return draw_self();
    constexpr std::string_view message = "NEW CONTACT ADDED";
    // The text rises 0.8 a step and is fully faded 60 pixels above the start, well before the
    // phone goes at 100.
    const PenScope scope({.colour = Colour::black, .alpha = 1 - (ystart - y) / 60, .font = font0});
    draw_text(x - 52, y, message);
    pen().colour = Colour::white;
    draw_text(x - 52, y - 2, message);
}

void obj_arise_easter::on_create() {
    sprite_index = spr_arise_easter;
    image_speed = 0;
    depth = depths::fixture;
}

void obj_arise_easter::on_step() {
    constexpr double rate = 0.1;
    if (!is_stood_on()) {
        // The wait has to be unbroken: at 30 steps a second it takes more than 300 in a row, and
        // stepping off starts it over.
        counter = 0;
        glow -= rate;
    } else if (++counter > seconds_to_light * room().speed) {
        // Alone, a mark climbs to 1 and hovers there; it gets past 1 only while its twin is lit
        // too.
        glow += below(glow, 1) || twin_is_lit() ? rate : -rate;
    }
    glow = std::clamp(glow, 0.0, shows_picture() ? 1.0 + picture_layers : 1.0);
}

bool obj_arise_easter::is_stood_on() const {
    const auto stands_here = [this](const Entity* player) {
        return player && std::abs(player->x - x) < 16 && player->y > y - 8 && player->y < y + 32;
    };
    return stands_here(find<obj_player>()) || stands_here(nearest<obj_ghost_player>(position()));
}

bool obj_arise_easter::twin_is_lit() const {
    const auto* twin = furthest<obj_arise_easter>(position());
    // With a single mark in the room the furthest one is this one, which must not count as its own
    // twin.
    return twin != this && at_least(twin->glow, 1);
}

bool obj_arise_easter::shows_picture() const {
    return x <= divide_between_marks;
}

void obj_arise_easter::on_draw() {
    if (!above(glow, 0)) return;
    draw_sprite(sprite_index, 0, x, y, {.alpha = std::min(glow, 1.0) - 0.4 + random_real(0.4)});
    for (int layer = 1; layer <= picture_layers && glow > layer; ++layer) {
        // At a glow of 2.5 the first layer is full, the second half visible and the third not yet
        // drawn.
        draw_sprite(sprite_index, layer, picture_place.x, picture_place.y, {.alpha = glow - layer});
    }
}

}  // namespace vyx
