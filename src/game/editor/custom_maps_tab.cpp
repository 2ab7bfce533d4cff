/*
 * Draws the two tabs over the map carousel and swaps its content between built-in and custom maps.
 * Clicks and the pad change the chosen page at once, while the fade decides when the shown page
 * follows and the carousel is refilled. Map names, icons and the carousel's pictures share one
 * index, so their order must stay the same. Icons are loaded little by little after creation and
 * handed to the carousel as they come.
 */
#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/pad_navigation.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/editor/custom_maps.hpp"
#include "game/editor/map_library.hpp"
#include "game/menus/select_map.hpp"

namespace vyx {
namespace {

constexpr double bar_top = 14;
constexpr double bar_bottom = 42;
// Clicks count a little below the bar's drawn edge, and also above it up to the top of the room.
constexpr double click_bottom = 46;
constexpr Colour chosen_green = rgb(60, 170, 60);

// Scales the picture to the icon size with its origin in the middle. The result is empty if the
// picture was not decoded.
LoadedSprite icon_of(std::string_view png) {
    const auto image = decode_in_picture_turn(png);
    if (!image) return {};
    return LoadedSprite(image->resized(round_even(icon_size.x), round_even(icon_size.y)), icon_size * 0.5);
}

}  // namespace

// Removes itself on mobile devices and in challenges, before any map is listed. Elsewhere it keeps
// the listed maps that have a playable part.
void obj_select_map_settings::on_create() {
    if (device().is_ios_or_android() || in_challenge()) return destroy();
    for (const std::string& name : listed_maps()) {
        if (!map_has(name, map_part::playable)) continue;
        level_list.push_back(name);
    }
    icons.resize(level_list.size());
}

/// In the frame's turn, so that many maps hold up no frame; until then, and if it is dear to decode, a map
/// shows the missing icon. One without an icon file takes no turn.
void obj_select_map_settings::read_next_icon() {
    while (icons_read < icons.size() && picture_turn_free()) {
        // Counted before it is read, so a map whose icon fails is not tried again.
        const std::size_t map = icons_read++;
        const std::string png = read_map_picture(level_list[map], map_part::icon);
        if (png.empty()) continue;
        icons[map] = icon_of(png);
        auto* carousel = find<obj_select_map>();
        // While the built-in maps are shown the icon is just stored; fill_carousel picks it up
        // when the page turns.
        if (icons[map] && carousel && pages.shown == Page::custom)
            carousel->show_custom_picture(map, icons[map].id());
    }
}

void obj_select_map_settings::on_input() {
    if (global().ask_question) return;
    const Page clicked = mouse().x < room().width / 2 ? Page::original : Page::custom;
    if (mouse_pressed() && mouse().y < click_bottom && clicked != pages.chosen) turn_to(clicked);
    if (on_gamepad()) read_pad();
}

void obj_select_map_settings::read_pad() {
    const int pad = player1_pad();
    // The latch rearms only when the stick is centred on both axes, so one push held or rolled
    // around acts once. A press on the pad does not spend it.
    tatti_can.rearm(pad_across.centred(pad) && pad_down.centred(pad));
    const auto pushed = [&](const PadLine& line) {
        return line.press(pad) != 0 || (line.stick_push(pad) != 0 && tatti_can.spend());
    };

    // Down moves the focus from the carousel to the tabs and, pushed again, back. The carousel
    // ignores the pad and hides its arrows while the tabs have the focus.
    if (pushed(pad_down)) {
        has_focus = !has_focus;
        play_click();
        for (obj_select_map& carousel : each<obj_select_map>()) {
            carousel.can_use_gamepad = !has_focus;
            carousel.show_arrows(!has_focus);
        }
    }
    // With two pages, either direction means the other one, so the sign of the push is not looked
    // at.
    if (has_focus && pushed(pad_across)) pad_turn.set(1);
}

// Refusing the custom page when there are no maps also keeps on_step from indexing an empty
// level_list.
void obj_select_map_settings::turn_to(Page wanted) {
    if (wanted == Page::custom && level_list.empty()) {
        scr_show_message("You don't have any custom maps to play!");
        return;
    }
    play_click();
    pages.turn_to(wanted);
}

void obj_select_map_settings::on_step() {
    read_next_icon();
    // Must precede the lookup below: when this step turns to the custom page, the carousel has to
    // be refilled before its index is used on level_list.
    fade();
    auto* carousel = find<obj_select_map>();
    if (carousel && pages.shown == Page::custom) carousel->mapname = level_list[carousel->current()];
}

void obj_select_map_settings::fade() {
    if (pages.fade()) fill_carousel();
}

void obj_select_map_settings::fill_carousel() {
    auto* carousel = find<obj_select_map>();
    if (!carousel) return;
    if (pages.shown == Page::original) return carousel->show_builtin_maps();
    std::vector<SpriteId> pictures;
    pictures.reserve(icons.size());
    // Maps whose icon is unread or unreadable still get a picture, which keeps the carousel's
    // indices equal to those of level_list.
    for (const LoadedSprite& icon : icons) pictures.push_back(icon ? icon.id() : spr_no_image_level);
    carousel->show_custom_maps(std::move(pictures));
}

void obj_select_map_settings::on_draw() {
    draw_tab(Page::original, "ORIGINAL MAPS");
    draw_tab(Page::custom, "CUSTOM MAPS");
}

void obj_select_map_settings::draw_tab(Page tab, std::string_view caption) const {
    const double half = room().width / 2;
    const Box bar = Box{0, bar_top, half, bar_bottom}.moved({tab == Page::custom ? half : 0, 0});
    const bool chosen = tab == pages.chosen;
    // Greys the other tab's caption while the pad steers the carousel, since the focus must move
    // to the tabs first.
    const bool out_of_reach = !chosen && on_gamepad() && !has_focus;
    // The tab not chosen is faint at rest, at 1.3 - 1 = 0.3, and darkens as the page fades out: at
    // alpha 0.5 it reaches 0.8.
    fill_rectangle(bar, Colour::black, chosen ? 0.8 : 1.3 - pages.alpha);
    if (chosen) fill_rectangle({bar.left, bar.bottom - 2, bar.right, bar.bottom}, chosen_green, 1);
    const PenScope centred({.font = font_menu, .halign = HAlign::centre, .valign = VAlign::middle});
    scr_text_outline_small(bar.centre().x, bar.centre().y, caption, chosen ? chosen_green : Colour::black,
                           out_of_reach ? Colour::grey : Colour::white);
}

}  // namespace vyx
