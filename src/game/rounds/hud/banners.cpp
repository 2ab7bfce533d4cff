/*
 * Moves and paints the HUD's short-lived texts. Progress is kept in plain numbers that the
 * advancing methods change, and `draw` turns them into place, scale and opacity without altering
 * them, so two views show the same moment. `Hud` stores the flag some `advance` methods return and
 * stops calling them once it is false. A finished round, rank or weapon run puts its counter back
 * for the next one.
 */
#include "game/rounds/hud/banners.hpp"

#include <fmt/core.h>

#include "assets/fonts.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/pause.hpp"
#include "game/core/rank.hpp"
#include "game/rounds/hud/lettering.hpp"

namespace vyx {
namespace {

// A banner's run counts down to `end_of_run`, and it fades out over the last hundred above 0.
constexpr double end_of_run = -10;
constexpr double fading_stretch = 100;

// Where the runs start, and how fast they go, a frame at 30 a second.
constexpr double round_run = 400;
constexpr double rank_run = 240;
constexpr double title_run = 120;
constexpr double gun_run = 420;
constexpr double banner_speed = 3;
constexpr double gun_banner_speed = 10;

/// A point on the view's vertical middle line.
Vec2 centred_at(double below_top) {
    return {hud_view().centre().x, hud_view().y + below_top};
}

}  // namespace

RoundBanner::RoundBanner() : xx(view().width) {}

void RoundBanner::start() {
    xx = round_run;
}

bool RoundBanner::advance() {
    constexpr double slides_from = 300;
    if (!scr_check_pause()) xx -= banner_speed * scr_delta_time();
    // Above 300 the surplus is time spent standing. At 340 it is 40, so `draw` places the text by
    // 340 - 40 = 300, as it did at 400, and the red's alpha is 0.4. From 300 down it is 0 and the
    // text slides.
    round_stay = std::max(0.0, xx - slides_from);
    if (!below(xx, end_of_run)) return true;
    xx = view().width;
    return false;
}

void RoundBanner::draw() const {
    if (view(1).visible && current_view() == 0) return;  // Once, at the foot of the screen.
    const View& shown = hud_view();
    // Reckoned on a width of 640 and scaled to the view: while standing, the text begins at 460 /
    // 640 of it.
    const Vec2 at{shown.x + (xx - round_stay + 160) * shown.width / 640, shown.bottom() - 66};
    const std::string text = fmt::format("ROUND {}", global().level);
    draw_lettering(at + Vec2{2, 2}, text,
                   {.scale = 1.5, .colour = Colour::black, .alpha = xx / fading_stretch});
    draw_lettering(at, text, {.scale = 1.5, .alpha = xx / fading_stretch});
    draw_lettering(at, text, {.scale = 1.5, .colour = Colour::red, .alpha = round_stay / fading_stretch});
}

void RoundBanner::draw_round_number() const {
    const Vec2 at{hud_view().right() - 8, hud_view().y + 56};
    const std::string text = fmt::format("Round {}", global().level);
    draw_lettering(at, text, {.halign = HAlign::right});
    draw_lettering(at, text,
                   {.colour = Colour::red, .alpha = round_stay / fading_stretch, .halign = HAlign::right});
}

// Sets the text but not `xxx`, so the rank runs for whatever the counter holds: 300 at first, 240
// after a finished run. `show_title` does restart it.
void RankBanner::show_rank() {
    promotion = fmt::format("RANK {}", global().rank_level());
}

void RankBanner::show_title() {
    promotion = fmt::format("#{}", rank_title(global().rank_level()));
    xxx = title_run;
}

bool RankBanner::advance() {
    xxx -= banner_speed * scr_delta_time();
    if (!below(xxx, end_of_run)) return true;
    xxx = rank_run;
    return false;
}

void RankBanner::draw(bool under_trophy) const {
    if (current_view() != 0) return;
    draw_lettering(centred_at(under_trophy ? 88 : 12), promotion,
                   {.scale = 1.2, .alpha = xxx / fading_stretch, .halign = HAlign::centre});
}

void NewGunBanner::start(std::string_view name, int view_index) {
    new_gun = true;
    newgun_name = name;
    for_who = view_index;
}

void NewGunBanner::advance() {
    if (!new_gun) return;
    new_gun_x -= gun_banner_speed * scr_delta_time();
    if (!below(new_gun_x, end_of_run)) return;
    // Put back here because `start` leaves it alone; the next weapon would otherwise begin with a
    // spent run.
    new_gun_x = gun_run;
    new_gun = false;
}

void NewGunBanner::draw() const {
    if (!new_gun || current_view() != for_who) return;
    const PenScope scope({.font = fnt_new_weapon});
    const Vec2 at = centred_at(hud_view().height * 0.28);
    // Full size until 150 is left, then it shrinks: at 100 the scale is 0.75, at 50 it is 0.5 with
    // alpha 0.5.
    Lettering look{.scale = std::min(1.0, 0.25 + new_gun_x / 200),
                   .colour = Colour::black,
                   .alpha = new_gun_x / fading_stretch,
                   .halign = HAlign::centre,
                   .valign = VAlign::middle,
                   .angle = 15};
    // Eight black copies in a ring form the outline, thinner as the letters shrink. The white copy
    // must come last to lie on top.
    for (int angle = 0; angle < 360; angle += 45)
        draw_lettering(at + along(angle, 2 * look.scale), newgun_name, look);
    look.colour = Colour::white;
    draw_lettering(at, newgun_name, look);
}

void TrophyBanner::start(std::string_view text, const BannerIcon& icon) {
    trophy_string = text;
    trophy_icon = icon;
    tr_ico_x = 0;
}

bool TrophyBanner::lingering() const {
    const double middle = view().width / 2;
    return above(tr_ico_x, middle - 32) && below(tr_ico_x, middle + 96);
}

// Moves 16 a step outside the lingering stretch and 1 inside it, where a pending `ask_question`
// holds it still. The end is tested before moving, so the step that passes the edge still returns
// true.
bool TrophyBanner::advance() {
    if (above(tr_ico_x, view().width + 32)) return false;
    if (!lingering()) {
        tr_ico_x += 16 * scr_delta_time();
    } else if (!global().ask_question) {
        tr_ico_x += scr_delta_time();
    }
    return true;
}

void TrophyBanner::draw() const {
    if (current_view() != 0) return;
    const PenScope scope({.font = font_menu, .blend = lingering() ? Blend::normal : Blend::add});
    draw_sprite(trophy_icon.sprite, trophy_icon.frame, view().x + tr_ico_x, view().y + 32,
                {.xscale = trophy_icon.scale, .yscale = trophy_icon.scale});
    // Mirrors the icon's path, so the two cross in the middle of the view.
    draw_lettering({view().right() - tr_ico_x, view().y + 64}, trophy_string,
                   {.scale = 1.1, .halign = HAlign::centre});
}

void InfoLine::start(std::string_view text, int frames) {
    info_string = text;
    info_string_timer = frames;
}

void InfoLine::advance() {
    if (info_string_timer > 0) --info_string_timer;
}

void InfoLine::draw() const {
    draw_lettering(centred_at(hud_view().height / 4), info_string,
                   {.alpha = info_string_timer / 10.0, .halign = HAlign::centre});
}

void ChallengeTexts::tell(std::string_view line, double alpha) {
    challenge_string = line;
    challenge_stringA = alpha;
}

void ChallengeTexts::fade() {
    // A story line starting at 5 stays full for 40 calls, then fades over 10.
    for (double* alpha : {&time_leftA, &challenge_stringA}) *alpha = std::max(*alpha - 0.1, 0.0);
}

void ChallengeTexts::draw(int seconds_left) const {
    constexpr double time_leftY = 64;
    const std::string clock = fmt::format("{}:{:02}", seconds_left / 60, seconds_left % 60);
    draw_lettering(centred_at(time_leftY), clock, {.halign = HAlign::centre});
    draw_lettering(hud_view().centre(), challenge_string,
                   {.alpha = challenge_stringA, .halign = HAlign::centre});
    // Red lies over the white clock, so a flash fades back to white.
    draw_lettering(centred_at(time_leftY), clock,
                   {.colour = Colour::red, .alpha = time_leftA, .halign = HAlign::centre});
}

}  // namespace vyx
