/*
 * Lets an owner open a dialog in one step and collect its answer in a later one. Opening sets
 * flags, and `poll` does the showing.
 */
#include "game/online/prompts.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/menus/splash.hpp"

namespace vyx {

bool dialog_in_the_way() {
    return global().ask_question || exists<obj_quillmoss>();
}

void Question::drop() {
    raised = false;
    // Closes the dialog only if this question had put it up.
    if (std::exchange(shown, false)) close_dialog();
}

std::optional<bool> Question::poll(std::string_view text) {
    // Once shown, a question skips this check, or its own dialog could block it.
    if (!raised || (!shown && dialog_in_the_way())) return std::nullopt;
    const Answer answer = scr_show_question(text, raised);
    shown = raised;
    return answer == Answer::none ? std::nullopt : std::optional(answer == Answer::first);
}

void TextPrompt::open(std::string_view question, std::string_view initial) {
    clear_input();
    ask_string = true;
    masked = false;
    question_string = question;
    def = initial;
}

void TextPrompt::open_for_password(std::string_view question) {
    open(question);
    // Must follow `open`, which clears the mask.
    masked = true;
}

std::optional<std::string> TextPrompt::poll() {
    if (!ask_string) return std::nullopt;
    const auto show = masked ? get_password : scr_get_string;
    if (show(question_string, def, ask_string) == Answer::none) return std::nullopt;
    ask_string = false;
    return std::exchange(global().string_val, {});
}

}  // namespace vyx
