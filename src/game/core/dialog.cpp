/*
 * Opens modal dialogs and carries their answers between the caller and the one `obj_HUD_message`.
 * Each kind goes through `present`, which finds or creates the host and fills it in; the host's
 * `poll` then reads the input and leaves the answer in `global().vastaus`, which the call returns.
 * An answer still there at the next call closes the dialog, so that call returns `Answer::none`.
 */
#include "game/core/dialog.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"

namespace vyx {

namespace {

constexpr int default_max_amount = 10;

obj_HUD_message& open_host(DialogKind kind) {
    if (kind != DialogKind::notice) global().stick_armed.rearm();
    if (kind != DialogKind::notice && kind != DialogKind::text_entry) global().selected_button = 1;
    // Set on opening only, so a caller's own limit holds if it is set after the first call.
    if (kind == DialogKind::amount) global().max_amount = default_max_amount;
    return create<obj_HUD_message>(view().origin());
}

/// The host, showing this dialog. Null if this is the call after an answer, which closes the dialog.
obj_HUD_message* present(DialogKind kind, std::string_view text, bool& ask) {
    if (global().vastaus != Answer::none) {
        close_dialog();
        ask = false;
        return nullptr;
    }
    auto* host = find<obj_HUD_message>();
    if (!host) host = &open_host(kind);
    host->kind = kind;
    host->message_string = text;
    host->sprite_index = spr_dialog_panel;
    global().ask_question = true;
    return host;
}

Answer run_dialog(DialogKind kind, std::string_view text, bool& ask) {
    if (obj_HUD_message* host = present(kind, text, ask)) host->poll();
    return global().vastaus;
}

}  // namespace

Answer scr_show_message(std::string_view text) {
    bool ask = true;
    return scr_show_message(text, ask);
}

Answer scr_show_message(std::string_view text, bool& ask) {
    // Without this, an answer left from elsewhere would make `present` close instead of opening
    // the notice.
    if (!dialog_open()) global().vastaus = Answer::none;
    return run_dialog(DialogKind::notice, text, ask);
}

Answer scr_show_question(std::string_view text, bool& ask) {
    return run_dialog(DialogKind::question, text, ask);
}

Answer scr_show_question_ext(std::string_view text, bool& ask) {
    return run_dialog(DialogKind::three_way, text, ask);
}

Answer scr_ask_amount(std::string_view text, bool& ask) {
    return run_dialog(DialogKind::amount, text, ask);
}

Answer scr_get_string(std::string_view prompt, std::string_view initial, bool& ask) {
    if (obj_HUD_message* host = present(DialogKind::text_entry, prompt, ask)) {
        // Has to come before `poll`, which on a desktop copies the typed text over the entry and
        // would lose `initial`.
        host->begin_text_entry(initial);
        host->poll();
    }
    return global().vastaus;
}

Answer get_password(std::string_view prompt, std::string_view initial, bool& ask) {
    const Answer answer = scr_get_string(prompt, initial, ask);
    if (auto* host = find<obj_HUD_message>()) host->password_write = true;
    return answer;
}

int picked_amount() {
    const auto* host = find<obj_HUD_message>();
    return host ? host->amount : 0;
}

bool dialog_open() {
    return exists<obj_HUD_message>();
}

bool entering_text() {
    const auto* host = find<obj_HUD_message>();
    return host && host->kind == DialogKind::text_entry;
}

void show_gamepad_help() {
    scr_show_message("");
    // `present` puts the plain panel back on each call that shows a dialog, so the picture has to
    // be set after it.
    if (auto* host = find<obj_HUD_message>()) host->sprite_index = spr_gamepad_controller;
}

void close_dialog() {
    destroy_all<obj_HUD_message>();
    global().ask_question = false;
    global().vastaus = Answer::none;
}

}  // namespace vyx
