/*
 * Takes the player from framing a picture to written files, one phase at a time. Each step runs
 * the handler of the current phase: framing, naming and, if the map file exists already, a
 * question about overwriting. Between them the waiting phase leaves control to an alarm, which
 * starts the question or the writing. A refused name, a declined question and a finished write all
 * end in destroy(), so each attempt starts with a new entity.
 */
#include "game/editor/map_saving.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/editor/drawing.hpp"
#include "game/editor/edited_map.hpp"
#include "game/editor/editor_state.hpp"
#include "game/editor/map_library.hpp"
#include "game/editor/map_service.hpp"
#include "game/editor/workshop_upload.hpp"
#include "wire/names.hpp"

namespace vyx {
namespace {

constexpr std::string_view name_out_of_range = "Level name must be 0<20 characters long!";
constexpr double frame_top_limit = 118;  ///< Below the top of the view.
constexpr double settling_frames = 2;    ///< For a dialog to leave the screen.
constexpr Vec2 text_preview_size{240, 160};

/// The map's own backdrop, for the pictures of an export.
class ExportBackdrop final : public Entity {
    void on_create() override { depth = depths::backdrop; }

    void on_draw() override {
        if (current_view() == 0) draw_backdrop(editor().themes.background, view().box());
    }
};

}  // namespace

void MapSaver::on_create() {
    depth = editor_depths::page;
    editor().activated_tool = Tool::ground;
    editor().zoom = EditorState::normal_zoom;
    // Sets `centre` at once, so that it holds a proper place before the first step.
    frame();
}

void MapSaver::on_step() {
    editor().zoom = EditorState::normal_zoom;
    switch (phase) {
        case Phase::framing: return frame();
        case Phase::naming: return ask_for_name();
        case Phase::asking: return ask_about_overwriting();
        case Phase::waiting: return;
    }
}

void MapSaver::frame() {
    if (global().ask_question) return;
    const Vec2 half = preview_size * 0.5;
    const Vec2 at = view().to_surface(map_mouse());
    // Keeps the whole preview on the surface and below the top limit, which cut() relies on. With
    // a preview of 480x320 the centre is at least 240 from the left and 118 + 160 = 278 from the
    // top.
    centre = {std::clamp<double>(round_even(at.x), half.x, surface_width - half.x),
              std::clamp<double>(round_even(at.y), frame_top_limit + half.y, surface_height - half.y)};
    // A release counts only if its press was seen here, so letting go of the click that began the
    // save does nothing. The test has to come before the last line, which clears `can_press` once
    // the button is up.
    if (can_press && mouse_released()) phase = Phase::naming;
    if (mouse_pressed()) can_press = true;
    if (!mouse_held()) can_press = false;
}

void MapSaver::ask_for_name() {
    const auto name = ask_for_text("Level name", editor().project_name);
    if (!name) return;
    if (wire::is_map_name(*name)) {
        savename = *name;
        phase = Phase::waiting;
        // The delay lets the name dialog leave the screen. While `writing` runs, takes_picture()
        // is true, so the phase must already be past framing, or on_draw would put the shade and
        // the viewfinder into the picture.
        return (map_has(savename, map_part::editable) ? question : writing).set(settling_frames);
    }
    if (character_count(*name) > wire::max_map_name_length) {
        tell(name_too_long);
    } else {
        tell(trimmed(*name).empty() ? name_out_of_range
                                    : "Level name cannot contain any special characters!");
    }
    destroy();
}

void MapSaver::ask_about_overwriting() {
    const Answer answer = ask_yes_or_no(overwrite_question);
    // No answer yet: the phase stays, and the next step asks again.
    if (answer == Answer::none) return;
    if (answer != Answer::first) return destroy();
    phase = Phase::waiting;
    writing.set(settling_frames);
}

void MapSaver::write() {
    const Image screen = capture_screen();
    const std::string text = serialise_map(edited_map());
    // The preview is written only if the map file was, and the name is taken over and listed only
    // if both were. Should the extras fail afterwards, the player is told, but the map stays
    // listed.
    const bool kept =
        files().save(map_path(savename, map_part::editable), text) &&
        files().save(map_path(savename, map_part::preview), encode_png(cut(screen, preview_size)));
    if (kept) {
        editor().project_name = savename;
        list_map(savename);
    }
    if (!kept || !write_extras(screen, text)) tell(unable_to_save);
    destroy();
}

Image MapSaver::cut(const Image& screen, Vec2 size) const {
    const int width = round_even(size.x);
    const int height = round_even(size.y);
    // For a centre of 240, 278 the preview's corner is 0, 118, and that of the 202x151 icon is
    // 139, 203, as 151 / 2 is 75.
    return screen.cropped(round_even(centre.x) - width / 2, round_even(centre.y) - height / 2, width, height);
}

void MapSaver::on_draw() {
    if (current_view() != 0 || phase != Phase::framing) return;
    const Box all = view().box();
    const Box clear =
        Box{-0.5, -0.5, 0.5, 0.5}.scaled(preview_size.x, preview_size.y).moved(view().origin() + centre);
    // The four boxes meet without overlapping, so no part is darkened twice.
    for (const Box& shade :
         {Box{all.left, all.top, all.right, clear.top}, Box{all.left, clear.bottom, all.right, all.bottom},
          Box{all.left, clear.top, clear.left, clear.bottom},
          Box{clear.right, clear.top, all.right, clear.bottom}})
        fill_rectangle(shade, Colour::black, 0.5);
    draw_sprite(spr_viewfinder, 0, clear.centre().x, clear.centre().y);
}

obj_editor_save::obj_editor_save() : MapSaver(name_out_of_range) {}

bool obj_editor_save::write_extras(const Image& screen, const std::string& /*map_text*/) {
    const Image small =
        cut(screen, preview_size).resized(round_even(text_preview_size.x), round_even(text_preview_size.y));
    if (!files().save(map_path(savename, map_part::preview_text), encode_base64(encode_png(small))))
        return false;
    trace("Map saved ");
    return true;
}

obj_editor_export::obj_editor_export() : MapSaver("Level name must be under 20 characters long!") {}

void obj_editor_export::on_create() {
    MapSaver::on_create();
    create<ExportBackdrop>();
}

// Runs however the export ends, so the backdrop goes after a refused name too.
void obj_editor_export::on_destroy() {
    destroy_all<ExportBackdrop>();
}

bool obj_editor_export::write_extras(const Image& screen, const std::string& map_text) {
    const std::string icon = encode_png(cut(screen, icon_size));
    if (!files().save(map_path(savename, map_part::icon), icon) ||
        !files().save(map_path(savename, map_part::playable), map_text))
        return false;
    trace("Map exported ");
    // Sharing starts only once both files are saved, and its outcome does not change the result,
    // as the replies come later.
    if (share_level) {
        map_service().upload(savename, editor().description, map_text, icon);
        if (global().steam_api) start_workshop_upload(savename, editor().description);
    }
    return true;
}

void start_saving() {
    if (!exists<MapSaver>()) create<obj_editor_save>();
}

void start_exporting(bool share) {
    // `share_level` can be set after creation because write_extras alone reads it, once the player
    // has framed and named the map.
    if (!exists<MapSaver>()) create<obj_editor_export>().share_level = share;
}

}  // namespace vyx
