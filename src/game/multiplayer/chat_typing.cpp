#include <algorithm>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/chat.hpp"
#include "wire/names.hpp"

namespace vyx {

namespace {

bool is_blank(std::string_view text) {
    return text.find_first_not_of(" #") == text.npos;
}

/// The line being typed on a desktop. It is the same one in the lobby and in a game.
class ChatDraft {
public:
    bool draw_pc_chat = false;  ///< Its box is open in a game.

    bool empty() const { return pc_chat_string.empty(); }

    /// Applies this frame's keys. True if the player is done: by Enter, or by Backspace with nothing left.
    bool take_keys() {
        for (const char character : newly_typed()) append(character);
        const bool backed_out = erase_repeatedly();
        if (key_pressed(Key::enter)) send();
        return backed_out || key_pressed(Key::enter);
    }

    /// `corner` is the top left of its box.
    void draw(Vec2 corner) const {
        draw_sprite(spr_lobby_chat_entry, 0, corner.x, corner.y);
        const PenScope lettering({.font = mainosfont});
        scr_text_outline_small(corner.x + 18, corner.y + 3, fmt::format("Say: {}_", pc_chat_string));
    }

private:
    static constexpr std::size_t first_row = 22;  ///< A "#" follows this many characters.
    static constexpr std::size_t longest = 48;

    void append(char character) {
        constexpr std::string_view signs = "!$%&/()=?<>.,:;-_' \"";
        const bool allowed = wire::is_letter_or_digit(character) || signs.find(character) != signs.npos;
        if (!allowed || pc_chat_string.size() >= longest) return;
        pc_chat_string += character;
        if (pc_chat_string.size() == first_row) pc_chat_string += '#';
    }

    /// True if Backspace found nothing to erase.
    bool erase_repeatedly() {
        delete_char = std::max(delete_char - 1, 0);
        if (!key_held(Key::backspace) || delete_char > 0) return false;
        delete_char = round_even(scaled_frames(2));
        if (empty()) return true;
        pc_chat_string.pop_back();
        if (pc_chat_string.size() == first_row) pc_chat_string.pop_back();
        return false;
    }

    void send() {
        if (!is_blank(pc_chat_string)) say_in_chat(std::exchange(pc_chat_string, {}));
    }

    std::string pc_chat_string;
    int delete_char = 0;  ///< Frames until a held Backspace erases again.
};

ChatDraft& draft() {
    return shared<ChatDraft>();
}

}  // namespace

/// Keeps the chat's text dialog open until it is answered, or a notice takes its place.
class ChatEntry final : public Entity {
    void on_step() override {
        if (dialog_open() && !entering_text()) return destroy();
        bool ask = true;
        if (scr_get_string("", "", ask) == Answer::none) return;
        if (!is_blank(global().string_val)) say_in_chat(global().string_val);
        destroy();
    }
};

void open_chat_entry() {
    if (!exists<ChatEntry>()) create<ChatEntry>();
}

void open_chat_box() {
    draft().draw_pc_chat = global().platform == Platform::desktop;
}

void close_chat_box() {
    if (std::exchange(draft().draw_pc_chat, false) && !dialog_open()) global().ask_question = false;
}

bool chat_box_open() {
    return draft().draw_pc_chat;
}

void run_chat_box() {
    global().ask_question = true;
    draft().draw({view().right() - 208, view().bottom() - 33});
    if (!dialog_open() && draft().take_keys()) close_chat_box();
}

void run_chat_panel() {
    const double left = room().width - 208;
    draw_sprite(spr_lobby_chat_panel, 0, left, 54);
    if (global().platform != Platform::desktop) return;
    if (!global().ask_question) draft().take_keys();
    draft().draw({left, 228});
}

bool chat_line_begun() {
    return !draft().empty();
}

void reset_chat_typing() {
    draft() = {};
}

}  // namespace vyx
