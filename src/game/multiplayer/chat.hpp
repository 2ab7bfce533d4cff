#pragma once

#include <string_view>

namespace vyx {

/// The numbers travel in packets.
enum class ChatColour { white = 0, green = 1, red = 2, orange = 3 };

enum class ChatReach { here, everyone };

void scr_add_chat_message(std::string_view text, ChatColour colour, ChatReach reach);

/// Sends a line to everyone under the player's name.
void say_in_chat(std::string_view words, ChatColour colour = ChatColour::white);

/// Asks for a line in a text dialog, and sends it.
void open_chat_entry();

/// Draws every chat line again, over whatever has covered them.
void scr_chat_message_draw();

/// Whether the desktop's chat line is open in a game.
bool chat_box_open();

/// Whether something has been typed into the chat line, here or in the lobby, and not yet sent.
bool chat_line_begun();

/// Draws that line and takes this frame's typing. The HUD calls it while it is open.
void run_chat_box();

}  // namespace vyx
