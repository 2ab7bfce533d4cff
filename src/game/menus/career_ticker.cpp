/*
 * Turns the profile's stored totals into lines of text and types them into the lower right corner.
 * Two alarms take turns: one adds characters until the line is whole, the other lets it rest and
 * starts the next. The shot record is also the source of the accuracy rating.
 */
#include "game/menus/career_ticker.hpp"

#include <algorithm>

#include "assets/fonts.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/text.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

namespace {

constexpr Colour gamepad_blue = rgb(0, 168, 255);

constexpr int frames_before_line = 5;
constexpr int frames_per_character = 2;
constexpr int frames_after_line = 100;
/// Well above 1, so that a finished line stands whole for most of the rest before it fades out.
constexpr double typing_alpha = 8;
// From 8, the alpha takes 70 draws to come down to 1 and 10 more to reach 0, within the rest of
// 100 frames.
constexpr double fade_step = 0.1;

}  // namespace

double rated_accuracy(const ShotRecord& record) {
    // 30 shots with 10 hits are 3 shots to a hit, which rates 80. From 11 shots to a hit the
    // rating is 0. The lower limit of 1 avoids a division by zero.
    const double shots_to_a_hit = static_cast<double>(std::max(record.shots, 1)) / std::max(record.hits, 1);
    return std::max(100 - (shots_to_a_hit * 10 - 10), 0.0);
}

ShotRecord read_shot_record() {
    ShotRecord record{scr_ini_read_int("rank", "shots", 1), scr_ini_read_int("rank", "hits", 1)};
    if (record.hits > record.shots) {
        record.hits = record.shots;
        scr_ini_write_real("rank", "hits", record.hits);
    }
    return record;
}

void obj_menu_achievements::on_create() {
    depth = menu_depths::ticker;
    visible = !in_room(room_login) && !in_room(room_settings);

    const ShotRecord record = read_shot_record();
    const int shots = std::max(record.shots, 1);
    const int hits = std::max(record.hits, 1);
    const PlayTime& time = global().time;
    a_texti = {
        fmt::format("Graveyard population: {}", scr_ini_read_int("rank", "kills")),
        fmt::format("Blood spilt: {} gallons.", to_text(global().kills * gallons_per_kill)),
        fmt::format("Total shots fired: {}", shots - 1),
        fmt::format("Total hits: {}", hits),
        fmt::format("Accuracy: {}%", to_text(std::clamp(100.0 * hits / shots, 1.0, 100.0))),
        fmt::format("Total time wasted: {}:{}:{}", time.hour, time.minute, time.second),
        "-!!GAMEPAD CONNECTED!!-",
    };
    cha_id = on_gamepad() ? gamepad_line : random_int(0, figure_lines - 1);
    typing.set(frames_before_line);
}

void obj_menu_achievements::type_character() {
    image_alpha = typing_alpha;
    fade = typed == std::ssize(a_texti[cha_id]);
    if (fade) return resting.set(frames_after_line);
    // While a dialog is open the alarm keeps running, but the line does not grow.
    if (!global().ask_question) ++typed;
    typing.set(frames_per_character);
}

void obj_menu_achievements::start_next_line() {
    cha_id = cha_id + 1 < figure_lines ? cha_id + 1 : 0;
    typed = 0;
    typing.set(frames_before_line);
}

void obj_menu_achievements::on_draw() {
    if (fade) image_alpha -= fade_step;
    const PenScope corner({.alpha = image_alpha, .font = font0, .halign = HAlign::right});
    scr_text_outline_small(room().width - 16, room().height - 16, first_characters(a_texti[cha_id], typed),
                           Colour::black, cha_id == gamepad_line ? gamepad_blue : Colour::white);
}

}  // namespace vyx
