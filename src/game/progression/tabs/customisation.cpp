/*
 * Sells upgrade levels for the weapon that the carousel has in front. Only the level of each track
 * is stored; the total, the next price and the refund are worked out from those levels whenever
 * they are needed. can_raise() decides alike whether a plus is drawn, a pad hint appears and an
 * offer is made. The pad works in two stages, first turning the carousel and then, with `on_rows`
 * set, moving among the tracks.
 */
#include "game/progression/tabs/customisation.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/core/unlocks.hpp"
#include "game/menus/widgets.hpp"
#include "game/progression/tab_drawing.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {

namespace {

// The limit of a single track. The weapon as a whole is held back further by budget().
constexpr int top_level = 5;
constexpr int reset_row = 0;  ///< A track's row is its number.

/// The tracks that would do nothing for a weapon.
constexpr std::pair<Weapon, Track> hidden_tracks[] = {
    {Weapon::p90, Track::shooting_speed},    {Weapon::flamer, Track::accuracy},
    {Weapon::flamer, Track::shooting_speed}, {Weapon::minigun, Track::reload_speed},
    {Weapon::bg, Track::accuracy},           {Weapon::ggg_gannon, Track::reload_speed},
    {Weapon::lupara, Track::reload_speed},   {Weapon::lupara, Track::shooting_speed},
};

constexpr std::array shotguns{Weapon::shotgun, Weapon::spas, Weapon::db_shotgun, Weapon::lupara};

bool is_hidden(Weapon weapon, Track track) {
    return std::ranges::count(hidden_tracks, std::pair(weapon, track)) > 0;
}

// Tracks count from 1 and the names from 0, hence the subtraction. For shotguns the accuracy track
// goes by another name but keeps its number and its level.
std::string_view track_name(Weapon weapon, Track track) {
    constexpr std::array names{"Damage", "Accuracy", "Reloading SPD", "Shooting SPD"};
    if (track == Track::accuracy && std::ranges::count(shotguns, weapon) > 0) return "Piercing";
    return names[static_cast<int>(track) - 1];
}

// The clamp keeps an odd stored value from stretching the bar or upsetting totals and prices.
int level_of(Weapon weapon, Track track) {
    return std::clamp(scr_custom_weapons(weapon, track), 0, top_level);
}

int total_levels(Weapon weapon) {
    int total = 0;
    for (const Track track : all_tracks) total += level_of(weapon, track);
    return total;
}

/// The most levels that one weapon can have.
int budget() {
    // Five levels can fill one track or be spread over several. Eight can't all go into one, as a
    // track ends at 5; 5 and 3 would use them up.
    constexpr int plain_budget = 5;
    constexpr int specialist_budget = 8;
    return owns_overkill(Overkill::gun_specialist) ? specialist_budget : plain_budget;
}

/// A weapon's nth level, on whichever track, costs 2n points.
constexpr int price_of_level(int level) {
    // Five levels cost 2 + 4 + 6 + 8 + 10 = 30 points, and eight cost 72.
    return 2 * level;
}

bool can_raise(Weapon weapon, Track track) {
    return !is_hidden(weapon, track) && level_of(weapon, track) < top_level &&
           total_levels(weapon) < budget();
}

/// Gives back all that the levels cost.
void reset_levels(Weapon weapon) {
    int paid = 0;
    // The total is enough to find the sum, because a price depends on the order of buying and not
    // on the track: three levels return 2 + 4 + 6 = 12. This has to run before the levels are
    // cleared below.
    for (int level = 1; level <= total_levels(weapon); ++level) paid += price_of_level(level);
    award_vyx_points(paid);
    for (const Track track : all_tracks) set_custom_level(weapon, track, 0);
    scr_vibration(Haptic::knock);
}

// Row 0, the reset, is at 89, and the tracks follow at 122, 155, 188 and 221.
constexpr double row_y(int row) {
    return 89 + row_pitch * row;
}

}  // namespace

// Input

void obj_weapon_customization::on_click(bool /*on_current_icon*/) {
    const double across = mouse().x - xstart;
    // The reset row takes clicks from 79 up to 112 and the first track from 112 up to 145, so a
    // click at 120 gives floor(41 / 33) = 1. A click above 79 gives a negative row, which neither
    // test below accepts.
    const int row = floor_int((mouse().y - row_y(0) + row_reach) / row_pitch);
    if (row == reset_row && across > -8 && across < 61) offer_reset();
    if (row > reset_row && row <= std::ssize(all_tracks) && across > 180 && across < 204)
        offer_level(static_cast<Track>(row));
}

void obj_weapon_customization::read_pad() {
    const int step = read_pad_step();
    if (!on_rows) {
        if (step != 0) turn(step);
        // Returns after this tap, so the press that enters the rows can't also buy a level.
        on_rows = pad_tapped(PadButton::a);
        return;
    }
    // `pad_row` counts from 0 but row 0 on screen is the reset, so drawing uses `pad_row + 1`.
    pad_row = std::clamp<int>(pad_row + step, 0, all_tracks.size() - 1);
    if (pad_tapped(PadButton::a)) {
        offer_level(all_tracks[pad_row]);
    } else if (pad_tapped(PadButton::y)) {
        offer_reset();
    }
}

// Backing out of the rows only returns to the carousel; the next time leaves it to the base class.
void obj_weapon_customization::back_out() {
    if (!on_rows) Tab::back_out();
    on_rows = false;
}

void obj_weapon_customization::offer_level(Track track) {
    const Customisable gun = customisable(current);
    const Weapon weapon = gun.weapon;
    if (!can_raise(weapon, track)) return;
    play_click();
    // Priced by the weapon's total, not the track's level: with two levels anywhere, the next one
    // costs 6 on every track.
    const int price = price_of_level(total_levels(weapon) + 1);
    clerk.sell({.price = price,
                .question = fmt::format("Do you want to customize the {} of {}#for {} VYX-Points?\r\n"
                                        "You would have {} VYX-Points left after purchase?",
                                        track_name(weapon, track), gun.name, price, points_left_after(price)),
                .refusal = fmt::format("Not enough ({}) VYX-Points!", price),
                .grant = [=] { set_custom_level(weapon, track, level_of(weapon, track) + 1); }});
}

void obj_weapon_customization::offer_reset() {
    const Customisable gun = customisable(current);
    // With nothing to give back, no question is asked.
    if (total_levels(gun.weapon) == 0) return;
    clerk.confirm(fmt::format("Are you sure you want to reset {} ?", gun.name),
                  [gun] { reset_levels(gun.weapon); });
}

// Drawing

void obj_weapon_customization::on_draw() {
    const Customisable gun = customisable(current);
    const int total = total_levels(gun.weapon);
    draw_carousel(has_focus() && !on_rows);
    if (on_rows) draw_row_cursor(x - 6, x + 208, row_y(pad_row + 1));

    const PenScope lettering({.font = skillfont});
    if (total > 0) {
        draw_sprite(spr_skills, row_image::reset_plate, x, row_y(reset_row));
        draw_shadowed_text(x + 8, row_y(reset_row) - 6, "RESET", Colour::white, 2);
    }
    for (const Track track : all_tracks) draw_track(track);
    if (on_rows) draw_pad_hints();

    pen() = {.font = font_heading, .halign = HAlign::centre, .valign = VAlign::middle};
    scr_text_outline_small(x + 100, 64, fmt::format("{} {}/{}", gun.name, total, budget()));
}

void obj_weapon_customization::draw_item(int index, Vec2 at, const SpriteStyle& style) const {
    draw_sprite(weapon_info(customisable(index).weapon).icon, 0, at.x, at.y, style);
}

void obj_weapon_customization::draw_track(Track track) const {
    constexpr Box full_bar{0, -8, 176, 14};
    constexpr double plus_origin = -53;  // The plus is drawn for the longer row of a skill.
    const Weapon weapon = customisable(current).weapon;
    const Vec2 at{x, row_y(static_cast<int>(track))};
    const int level = level_of(weapon, track);

    draw_sprite(spr_skills, row_image::track_plate, at.x, at.y);
    // The factor 1.0 forces a floating-point division; with whole numbers, 3 / 5 would be 0 and
    // the bar would vanish. Level 3 fills 105.6 of the 176 units.
    if (level > 0) fill_rectangle(full_bar.scaled(1.0 * level / top_level, 1).moved(at), Colour::red, 0.5);
    draw_row_texts(at + Vec2{6, 0}, upper_case(track_name(weapon, track)), x + 145, level, top_level);
    if (can_raise(weapon, track)) draw_sprite(spr_skills, row_image::plus, at.x + plus_origin, at.y);
    // Drawn last, so that the dark plate dims the name and the level as well.
    if (is_hidden(weapon, track))
        draw_sprite(spr_skills, row_image::track_plate, at.x, at.y, {.tint = Colour::black, .alpha = 0.6});
}

// Each hint has the same condition as the offer behind its button, so a button is shown only while
// it would do something.
void obj_weapon_customization::draw_pad_hints() const {
    const Weapon weapon = customisable(current).weapon;
    if (can_raise(weapon, all_tracks[pad_row]))
        draw_pad_hint(PadButton::a, {x + 214, row_y(pad_row + 1) + 3});
    if (total_levels(weapon) > 0) draw_pad_hint(PadButton::y, {x + 74, row_y(reset_row) + 3});
}

}  // namespace vyx
