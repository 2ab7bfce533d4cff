#pragma once

#include <optional>
#include <string>
#include <string_view>

// Dialogs that keep their own flag. Their owner polls them in every step.
namespace vyx {

/// Whether a dialog, or the splash screen over the main menu, would hide one that opened now.
bool dialog_in_the_way();

/// A yes-or-no question. A reply may raise it at any moment, so it waits until nothing else is in the way.
class Question {
public:
    void raise() { raised = true; }
    void drop();
    /// Empty in every step but that of the answer.
    std::optional<bool> poll(std::string_view text);

private:
    bool raised = false;
    bool shown = false;
};

class TextPrompt {
public:
    void open(std::string_view question, std::string_view initial = {});
    /// Shows an asterisk for each character.
    void open_for_password(std::string_view question);
    /// What was typed, in the step in which the prompt closes.
    std::optional<std::string> poll();

private:
    bool ask_string = false;
    bool masked = false;
    std::string question_string;
    std::string def;  ///< The text that it starts with.
};

}  // namespace vyx
