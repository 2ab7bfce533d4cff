#pragma once

#include <string_view>

#include "game/core/dialog_host.hpp"
#include "game/core/globals.hpp"

namespace vyx {

// Modal dialogs. Whoever wants an answer keeps a flag, calls one of these every step while it is set, and
// acts on the answer that the call returns. The next call closes the dialog and clears the flag. A notice or
// a text entry also closes by itself in the frame of its answer, so its caller clears the flag at once.
// Leaving the room closes the dialog and forgets its answer.

/// A notice. One call is enough: the dialog then looks after itself.
Answer scr_show_message(std::string_view text);
Answer scr_show_message(std::string_view text, bool& ask);

/// Yes is `Answer::first`.
Answer scr_show_question(std::string_view text, bool& ask);

/// The pause menu: continue, restart, quit.
Answer scr_show_question_ext(std::string_view text, bool& ask);

/// Picks a number from 0 to `global().max_amount`; see `picked_amount`.
Answer scr_ask_amount(std::string_view text, bool& ask);

/// A text entry. The text is in `global().string_val` as soon as the call returns an answer.
Answer scr_get_string(std::string_view prompt, std::string_view initial, bool& ask);

/// A text entry that shows an asterisk for each character.
Answer get_password(std::string_view prompt, std::string_view initial, bool& ask);

/// The number in the open amount picker.
int picked_amount();

/// Whether a dialog is open. `ask_question` is also set by other panels, such as the inventory.
bool dialog_open();

/// Whether a text entry is open, so that the keyboard belongs to it.
bool entering_text();

/// Shows the picture of the pad's controls as a notice.
void show_gamepad_help();

/// Closes the open dialog at once, and forgets its answer.
void close_dialog();

}  // namespace vyx
