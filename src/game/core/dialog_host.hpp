#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/entity.hpp"
#include "game/core/globals.hpp"
#include "game/core/screen_keyboard.hpp"

namespace vyx {

enum class DialogKind { notice, text_entry, question, amount, three_way };

/// Dims the screen, draws the open dialog and reads the input for it. There is at most one.
class obj_HUD_message final : public Entity {
public:
    DialogKind kind = DialogKind::notice;
    std::string message_string;   ///< The prompt.
    std::string get_string_val;   ///< The text being typed.
    bool password_write = false;  ///< Show it as asterisks.
    int amount = 0;

    /// Primes the text and makes room for the on-screen keyboard, unless that has been done.
    void begin_text_entry(std::string_view initial);

    /// Reads this frame's input, and leaves the answer in `vastaus`.
    void poll();

private:
    struct Button {
        Vec2 offset;  ///< From the dialog's centre.
        int frame = 0;
        Answer answer = Answer::none;
    };

    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;
    void on_draw() override;

    std::span<const Button> buttons() const;
    Vec2 centre() const;
    bool under_mouse(const Button& button) const;
    bool can_be_pressed() const { return !settling.running(); }

    Answer read_mouse() const;
    Answer read_pad();
    Answer read_back_key() const;
    void read_typing();
    void read_amount_steps();

    void draw_dialog();
    void draw_text_box() const;
    void draw_amount_box() const;
    void draw_buttons() const;
    void close_if_answered();

    std::optional<ScreenKeyboard> keyboard;  ///< From the first moment as a text entry.
    double y_fix = 0;                        ///< How much higher a text entry stands, above the keyboard.
    bool moved_view = false;                 ///< The view went up by as much, and has to come back.
    double dark_alpha = 0;
    std::optional<std::uint64_t> polled_in_frame;
    Alarm settling{this};  ///< Runs while the press that opened the dialog may still be about.
};

}  // namespace vyx
