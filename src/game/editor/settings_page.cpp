/*
 * Runs the map settings page: three columns for music, background and description, with a to-do
 * list below. The layout helpers serve both the clicks and the drawing, so a choice is hit where
 * it is seen. Input writes the chosen themes straight into the shared editor state, while on_step
 * follows the active tool, tracks the music sample and carries on the request for a description. A
 * hidden page takes no clicks.
 */
#include "game/editor/settings_page.hpp"

#include "assets/fonts.hpp"
#include "engine/engine.hpp"
#include "game/core/text.hpp"
#include "game/editor/drawing.hpp"
#include "game/editor/edited_map.hpp"
#include "game/editor/editor_state.hpp"

namespace vyx {
namespace {

constexpr std::array<std::string_view, 3> headings{"Level music", "Level background", "Level description"};
constexpr int music_column = 0;
constexpr int background_column = 1;
constexpr int description_column = 2;

constexpr double column_width = 208;
constexpr double column_pitch = 256;
constexpr double choice_height = 24;
constexpr double heading_height = 32;

/// A part of a column, measured from the foot of its heading.
Box column_part(int column, double top, double height) {
    // Measured from the view's origin, so the page stays put on the screen wherever the map is
    // scrolled. Column 1 starts at 280 + 256 = 536.
    const Vec2 corner = view().origin() + Vec2{280 + column * column_pitch, 216 + top};
    return Box{0, 0, column_width, height}.moved(corner);
}

Box choice_box(int column, int choice) {
    // Choices count from 1: choice 3 reaches from 48 to 72 below the heading.
    return column_part(column, (choice - 1) * choice_height, choice_height);
}

Box description_box() {
    return column_part(description_column, 0, 100);
}

void draw_heading(const Box& box, std::string_view text, Colour colour) {
    draw_plate(box, colour);
    const PenScope centred({.font = font_menu, .halign = HAlign::centre, .valign = VAlign::middle});
    draw_text(box.centre().x, box.centre().y, text);
}

void draw_backdrop_sample() {
    // Starts 8 below the last background choice, so it moves down if themes are added.
    const Box box = column_part(background_column, theme_count * choice_height + 8, 112);
    draw_plate(box, editor_colours::dark);
    draw_backdrop(editor().themes.background, box.grown(-2));
}

void draw_todo_list() {
    const Box box{view().x + 32, view().bottom() - 180, view().right() - 32, view().bottom() - 32};
    draw_plate(box, editor_colours::dark);
    draw_heading({box.left, box.top, box.right, box.top + heading_height}, "TODO-LIST",
                 editor_colours::lit_plate);
    const PenScope lettering({.font = font2});
    scr_text_outline_small(box.left + 20, box.top + heading_height + 18, todo_string(), editor_colours::dark);
}

}  // namespace

void obj_map_settings::on_create() {
    depth = editor_depths::page;
    // Stays hidden until on_step finds its tool active.
    visible = false;
}

void obj_map_settings::on_input() {
    // An open question blocks the page, so that a click meant for the answer does not also change
    // a setting.
    if (!visible || !mouse_pressed() || global().ask_question) return;
    for (int choice = 1; choice <= theme_count; ++choice) {
        if (choice_box(music_column, choice).contains(mouse())) choose_music(choice);
        if (choice_box(background_column, choice).contains(mouse())) editor().themes.background = choice;
    }
    // Sets only a flag; on_step does the asking, as the answer may take many steps.
    if (description_box().contains(mouse())) ask_description = true;
}

void obj_map_settings::choose_music(int choice) {
    editor().themes.music = choice;
    stop_all_sounds();
    // A second click on the playing choice ends the sample, yet the map keeps that music. Sounds
    // are stopped beforehand, so two samples do not overlap.
    sample_playing = sample_playing == choice ? 0 : choice;
    if (sample_playing == 0) return;
    set_sound_gain(theme(choice).music, 1, 0.2);
    play_sound(theme(choice).music, {.priority = 5});
}

void obj_map_settings::on_step() {
    visible = editor().activated_tool == Tool::map_settings;
    // Set again on each step, so zooming has no lasting effect while the page is shown.
    if (visible) editor().zoom = EditorState::normal_zoom;
    if (sample_playing != 0 && !visible) stop_all_sounds();
    // Clears the mark both after a sample has run out by itself and after the line above has
    // stopped it.
    if (sample_playing != 0 && !sound_playing(theme(sample_playing).music)) sample_playing = 0;
    if (ask_description) ask_for_description();
}

void obj_map_settings::ask_for_description() {
    const auto text = ask_for_text("Level description (Must be under 100 characters long!)");
    // No value means no answer yet, so the flag stays up and the next step asks again. An empty
    // text ends the asking but leaves the old description in place; a longer one is cut to the
    // limit.
    ask_description = !text;
    if (text && !text->empty()) editor().description = first_characters(*text, max_description_length);
}

void obj_map_settings::on_draw() {
    if (current_view() != 0) return;
    draw_page_background();
    // A top of minus the heading's height puts each heading right above the zero from which its
    // column is measured.
    for (int column = 0; const std::string_view heading : headings)
        draw_heading(column_part(column++, -heading_height, heading_height), heading, editor_colours::dark);
    draw_choices(music_column, editor().themes.music);
    draw_choices(background_column, editor().themes.background);
    draw_backdrop_sample();

    const Box box = description_box();
    draw_plate(box, editor_colours::lit_plate);
    draw_paragraph({box.left + 7, box.top + 6}, editor().description, 194);
    draw_todo_list();
}

void obj_map_settings::draw_choices(int column, int chosen) const {
    for (int choice = 1; choice <= theme_count; ++choice) {
        const Box box = choice_box(column, choice);
        // Playing takes precedence over chosen in the colours below. Choices start from 1, so a
        // sample_playing of 0 matches none.
        const bool playing = column == music_column && choice == sample_playing;
        draw_plate(box, playing            ? editor_colours::green
                        : choice == chosen ? editor_colours::lit_plate
                                           : editor_colours::plate);
        draw_label(box.centre(), theme(choice).name);
    }
}

}  // namespace vyx
