/*
 * Rolls a text built at run time up the screen, one unit for each drawn frame, and then fades to
 * the main menu. Creating the entity builds the text and puts it below the room; from there
 * on_draw does the moving. A press and the end of the roll both lead through start_leaving, which
 * fades the music and sets an alarm, and that alarm runs leave.
 */
#include "game/menus/credits.hpp"

#include <algorithm>
#include <utility>

#include "assets/fonts.hpp"
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/menus/music_controller.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

namespace {

constexpr double logo_height = 55;
// The `y` at which the roll ends, fitted to the length of the text. credits_text gives 108 line
// breaks, so its last line lies 108 * 27 = 2916 under `y` and has come up almost to the top edge
// by then. A longer text needs a lower value.
constexpr double roll_end = -2900;
constexpr double line_pitch = 27;
constexpr int unskippable_frames = 10;  ///< So that the press that opened the credits does not close them.
constexpr int fade_out_frames = 10;

void add_names(std::string& text, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) text += fmt::format("-{}-\n", name);
}

void add_section(std::string& text, std::string_view heading, std::initializer_list<std::string_view> names) {
    // An empty string padded to width 23 gives a rule of 23 equals signs. The first section's
    // heading brings a line break of its own, and so has an empty line under it.
    text += fmt::format("{:=<23}\n{}\n", "", heading);
    add_names(text, names);
}

}  // namespace

std::string credits_text() {
    std::string text = std::string(6, '\n') + "The people who made this possible.\n";
    add_section(text, "Quillmoss\n", {"Engineering", "Art", "Sound", "Design"});
    add_section(text, "CODING", {"Quillmoss Engineering"});
    add_section(text, "GRAPHICS",
                {"Quillmoss Art", "Quillmoss Animation", "Play font", "Reggae One font", "Bebas Neue font",
                 "Kaushan Script font"});
    add_section(text, "ORIGINAL MUSIC & SOUND EFFECTS", {"Quillmoss Sound"});
    add_section(text, "VOICE ACTING", {"Flite"});
    add_section(text, "LEVEL DESIGN", {"Quillmoss Design", "Quillmoss Scenery"});
    add_section(text, "PHP WITCHCRAFT", {"Quillmoss Online", "SQLite"});
    add_section(text, "BETA TESTING", {"Quillmoss Testing", "The autopilot", "GoogleTest", "libFuzzer"});
    add_section(text, "MULTIPLAYER TESTING",
                {"Quillmoss Engineering", "Quillmoss Online", "Quillmoss Testing", "Quillmoss Design",
                 "Quillmoss Scenery", "Quillmoss Art", "Quillmoss Animation", "Quillmoss Sound", "Asio",
                 "libcurl", "cpp-httplib", "libsodium", "SDL", "libepoxy", "OpenAL Soft", "fmt"});
    add_section(text, "SPECIAL THANKS",
                {"Ogg Vorbis", "libpng", "toml++", "librsvg", "FreeType", "SoX", "abcMIDI", "FluidSynth",
                 "MuseScore General sound font", "CMake", "Ninja", "The makers of Clang",
                 "The Debian community", "Our Facebook community"});
    return text + "\nYou, as a player!\n" + std::string(27, '\n') + "You waiting for something?";
}

void obj_credits::on_create() {
    text = credits_text();
    play_only_track(snd_music3, 0);
    y = room().height + logo_height;
    unskippable.set(unskippable_frames);
}

void obj_credits::on_input() {
    if (!unskippable.running() && (mouse_pressed() || pad_pressed(player1_pad(), PadButton::a)))
        start_leaving();
}

void obj_credits::start_leaving() {
    // on_draw calls this again in every frame after the roll has ended. Without the guard each
    // call would set the alarm anew and put off the exit.
    if (std::exchange(leaving, true)) return;
    set_sound_gain(snd_music3, 0, 0.2);
    fading.set(fade_out_frames);
}

void obj_credits::leave() {
    stop_all_sounds();
    go_to_room(room_main_menu);
}

void obj_credits::on_draw() {
    draw_sprite(spr_quillmoss, 0, 0, 0, {.tint = Colour::dark_grey});
    draw_flickering_vignette();
    // The logo dims as the text comes up over it.
    const double logo_alpha = std::clamp(1 + y / 80, 0.25, 1.0);
    // Rises with the text until it stops at 55. It is opaque down to `y` 0, at half strength at
    // -40, and stays at a quarter from -60 on.
    draw_sprite(spr_vyx_menu_logo, 0, 240, std::max(y, logo_height), {.alpha = logo_alpha});
    const PenScope lettering({.font = font2, .halign = HAlign::centre});
    draw_long_text({room().width / 2, y - 3}, text, line_pitch);

    if (y > roll_end) --y;
    if (y <= roll_end) start_leaving();
    // Ten frames of 0.1 make full black, which matches `fade_out_frames`.
    if (leaving) black_alpha += 0.1;
    draw_black_cover(black_alpha);
}

}  // namespace vyx
