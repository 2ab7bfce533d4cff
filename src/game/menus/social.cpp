/*
 * Handles the buttons of the social pages. A press on a page button only sets `ask`; the step then
 * puts the question and opens the browser once the first answer is given. The picture buttons
 * share their pressed look and their centring through a base class.
 */
#include "game/menus/social.hpp"

#include <array>

#include "assets/fonts.hpp"
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/menus/splash.hpp"

namespace vyx {

namespace {

struct SocialPage {
    std::string_view name;
    const char* address;
};

// The order is the page number: `page=1` in a room file opens the second. Each name also ends the
// question, hence the question marks.
constexpr std::array social_pages{SocialPage{"Facebook#page?", VYX_FACEBOOK_URL},
                                  SocialPage{"Twitter?", VYX_TWITTER_URL}};

}  // namespace

void obj_fatwi::on_create() {
    sprite_index = spr_fatwi;
    image_speed = 0;
}

void obj_fatwi::on_placed(const Directive& line) {
    image_index = line.whole("page", 0);
}

void obj_fatwi::on_input() {
    // Presses are ignored while a dialog is open or the logo still covers the menu.
    if (mouse_pressed() && under_mouse() && !global().ask_question && !exists<obj_quillmoss>()) ask = true;
}

void obj_fatwi::on_step() {
    y = room().height - 32;
    if (!ask) return;
    const SocialPage& page = social_pages[wrap_frame(image_index, social_pages.size())];
    const std::string question = fmt::format("Are you sure you want to visit the Quillmoss's {}", page.name);
    if (scr_show_question(question, ask) == Answer::first) device().open_url(page.address);
}

PictureButton::PictureButton(SpriteId picture) {
    sprite_index = picture;
    image_speed = 0;
}

void PictureButton::on_create() {
    x = room().width / 2;
}

void PictureButton::on_step() {
    if (mouse_pressed() && under_mouse()) image_index = 1;
    // Sliding off the picture keeps the pressed frame until the button is let go.
    if (!mouse_held()) image_index = 0;
}

obj_advertiseus_facebook::obj_advertiseus_facebook() : PictureButton(spr_advertiseus) {}

obj_back_facebook::obj_back_facebook() : PictureButton(spr_back_button) {}

void obj_back_facebook::on_input() {
    // What counts is where the release happens.
    if (!mouse_released() || !under_mouse()) return;
    go_to_room(room_main_menu);
    scr_sound_play(snd_shotgun);
    scr_vibration(Haptic::knock);
}

void obj_back_facebook::on_draw() {
    draw_self();
    const PenScope lettering({.font = font_menu, .halign = HAlign::centre});
    draw_shadowed_text(x, y - 12, "BACK", Colour::white, 2);
}

}  // namespace vyx
