/*
 * Shows one weapon slot per object: as an entry in a sliding list in the first view, or as a
 * round-the-clock button on touch screens and in other views. `stand_for` must come first, since
 * it sets the slot, the place and the starting scale. The step watches player 1's gun for a change
 * of weapon and takes touches; drawing eases the icon of the current view, then paints it.
 */
#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/text.hpp"
#include "game/player/player.hpp"
#include "game/player/touch_buttons.hpp"

namespace vyx {
namespace {

constexpr double slide_length = 145;
constexpr double full_tilt = 24;
constexpr double tilt_speed = 4;
constexpr double swell_speed = 0.1;

/// How one slot looks.
struct SlotLook {
    TouchButton button;
    double list_y;
    // An icon that starts at 0 stays unseen until its slot is first in use, because `animate` lets
    // an unused slot shrink but not grow.
    double first_scale;
    double resting_scale;
    double full_scale;
    double shrink_speed;
    double name_boost;  ///< Added to the icon's scale for the name's.
};

const SlotLook& look_of(Slot slot) {
    static constexpr SlotLook first{TouchButton::slot1, 96, 0, 0.9, 1.2, 0.05, 0};
    static constexpr SlotLook second{TouchButton::slot2, 128, 0, 0.9, 1.2, 0.05, 0};
    static constexpr SlotLook melee{TouchButton::melee, 160, 0.7, 0.7, 1, 0.1, 0.2};
    return slot == Slot::first ? first : slot == Slot::second ? second : melee;
}

SpriteId icon_in(const PlayerGun& gun, Slot slot) {
    return slot == Slot::first ? gun.gun_ico1 : slot == Slot::second ? gun.gun_ico2 : spr_katana_ico;
}

std::string_view name_in(const PlayerGun& gun, Slot slot) {
    return slot == Slot::first ? gun.gun_name1 : slot == Slot::second ? gun.gun_name2 : "Katana";
}

bool holds_two_pistols(const PlayerGun& gun) {
    const auto* player = find<obj_player>();
    // `dual_wield` is read from player 1, so the gun must be his; another player's pistol is drawn
    // singly.
    return player && player->dual_wield && player->gun() == &gun && gun.slot1 == Weapon::pistol;
}

void draw_name(std::string_view name, Vec2 at, double scale) {
    const PenScope lettering({.font = font0});
    scr_text_outline_small(at.x, at.y, name,
                           {.xscale = scale, .yscale = scale, .line_spacing = 16, .wrap_width = 300});
}

}  // namespace

void obj_virtual_change_weapons::stand_for(Slot own_slot) {
    slot = own_slot;
    const SlotLook& look = look_of(slot);
    // On touch the place comes from the stored layout. Otherwise it is 76 from the right edge,
    // which is x 404 in a view 480 wide. It is read once, so a later change of layout needs
    // another call.
    offset = global().platform == Platform::touch ? button_place(look.button)
                                                  : Vec2{view().width - 76, look.list_y};
    icons.fill({.scale = look.first_scale});
}

void obj_virtual_change_weapons::on_step() {
    const auto* player = find<obj_player>();
    if (!player || !player->gun()) return;
    PlayerGun& gun = *player->gun();
    slide(gun);
    if (global().platform == Platform::touch && gun.idle() && touched(&Pointer::pressed)) press(gun);
}

/// A change of weapon brings the list in for three seconds.
void obj_virtual_change_weapons::slide(const PlayerGun& gun) {
    // The katana counts as an empty weapon code, so drawing it or putting it away also brings the
    // list in.
    const WeaponCode in_hand = gun.katana_out() ? WeaponCode{} : gun.weapon;
    if (std::exchange(last_weapon, in_hand) != in_hand) {
        showing.set(scaled_frames(90));
        go_away = false;
    }
    const double f = scr_delta_time();
    // Going away covers a sixth of the remaining distance, from 0 to 24 and then 44 at a time
    // factor of 1. Coming back halves it: 144, 72, 36.
    go_away_xx = round_even(go_away ? go_away_xx + (slide_length - go_away_xx) * f / 6 : go_away_xx * f / 2);
}

void obj_virtual_change_weapons::press(PlayerGun& gun) const {
    if (slot == Slot::melee) {
        // Touching the slot already in use reloads it. The chainsaw is the exception: its touch
        // goes on to the slot change below.
        gun.select_melee();
    } else if (gun.usedslot == slot && gun.weapon.base() != Weapon::chainsaw) {
        scr_reload_pressed(gun);
    } else if (slot == Slot::first) {
        scr_change_weapon_slot1(gun);
    } else {
        scr_change_weapon_slot2(gun);
    }
}

void obj_virtual_change_weapons::on_draw() {
    const bool first_view = current_view() == 0;
    const LocalPlayer* player = player_of_view(current_view());
    if (!player || player->view_index != current_view() || !player->gun()) return;
    // In a second view on desktop the melee slot is left out.
    if (!first_view && slot == Slot::melee && global().platform == Platform::desktop) return;

    const PlayerGun& gun = *player->gun();
    Icon& icon = icons.at(current_view());
    // Runs before the check for an empty second slot, so the icon's state keeps up while nothing
    // is drawn. Each view has its own icon, so one player's choice doesn't disturb the other's.
    animate(icon, gun.usedslot == slot, first_view ? scr_delta_time() : 1);
    if (slot == Slot::second && gun.slot2.empty()) return;
    if (first_view && global().platform != Platform::touch) {
        draw_entry(gun, icon);
    } else {
        draw_button(gun, icon);
    }
}

// At a factor of 1, a gun icon swells from 0.9 to 1.2 in about three frames and shrinks back in
// about six. The full tilt of 24 takes six frames either way.
void obj_virtual_change_weapons::animate(Icon& icon, bool in_use, double f) const {
    const SlotLook& look = look_of(slot);
    if (in_use) {
        if (below(icon.scale, look.full_scale)) icon.scale += swell_speed * f;
        if (below(icon.angle, full_tilt)) icon.angle += tilt_speed * f;
    } else {
        if (above(icon.scale, look.resting_scale)) icon.scale -= look.shrink_speed * f;
        if (above(icon.angle, 0)) icon.angle -= tilt_speed * f;
    }
}

void obj_virtual_change_weapons::draw_button(const PlayerGun& gun, const Icon& icon) const {
    const Vec2 at = shown_at();
    draw_sprite(spr_weapon_button, 0, at.x, at.y, {.xscale = 0.8, .yscale = 0.8, .alpha = 0.8});
    if (gun.usedslot == slot) draw_sprite(spr_weapon_button, 1, at.x, at.y);
    draw_icon(gun, icon, at, Colour::white, icon.scale);
}

void obj_virtual_change_weapons::draw_entry(const PlayerGun& gun, const Icon& icon) const {
    // The tilt doubles as a distance: at 24 degrees the entry stands 24 further left. It drops to
    // 0 as soon as the slot is out of use, while the icon still turns back gradually.
    const double pulled_out = gun.usedslot == slot ? icon.angle : 0;
    // At the full slide of 145 the entry has moved 217.5 to the right, past the view's edge.
    const Vec2 at = view().origin() + Vec2{offset.x * 0.97 + go_away_xx * 1.5 - pulled_out, offset.y};
    draw_plate(at + Vec2{132, -8});
    // This dark, fainter copy is the shadow, so it has to be drawn before the icon.
    draw_icon(gun, icon, at + Vec2{-2, 2}, Colour::black, icon.scale / 2);
    draw_icon(gun, icon, at, Colour::white, icon.scale);
    // At rest the melee name gets 0.7 + 0.2 = 0.9, the same as the guns' names. The cap keeps
    // names at 1 while a gun icon swells to 1.2.
    draw_name(name_in(gun, slot), at + Vec2{8, -2}, std::min(icon.scale + look_of(slot).name_boost, 1.0));
}

void obj_virtual_change_weapons::draw_icon(const PlayerGun& gun, const Icon& icon, Vec2 at, Colour tint,
                                           double alpha) const {
    SpriteStyle look{icon.scale, icon.scale, icon.angle, tint, alpha};
    draw_sprite(icon_in(gun, slot), 0, at.x, at.y, look);
    if (slot != Slot::first || !holds_two_pistols(gun)) return;
    // The second pistol is the same icon turned 30 further: at full tilt the pair stand at 24 and
    // 54 degrees.
    look.angle += 30;
    draw_sprite(icon_in(gun, slot), 0, at.x, at.y, look);
}

}  // namespace vyx
