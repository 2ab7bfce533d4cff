#pragma once

#include <string_view>

namespace vyx {

// The lines

/// The numbers travel in packets.
enum class ChatColour { white = 0, green = 1, red = 2, orange = 3 };

enum class ChatReach { here, everyone };

/// A joiner sees its own line to everyone when the host's copy comes back.
void scr_add_chat_message(std::string_view text, ChatColour colour, ChatReach reach);

/// Sends a line to everyone under the player's name.
void say_in_chat(std::string_view words, ChatColour colour = ChatColour::white);

/// Draws every chat line again, over whatever has covered them.
void scr_chat_message_draw();

// Typing

/// Asks for a line in a text dialog, and sends it.
void open_chat_entry();

/// The desktop's chat line in a game. Play takes no input while it is open.
void open_chat_box();
void close_chat_box();
bool chat_box_open();

/// Draws that line and takes this frame's typing. The HUD calls it while it is open.
void run_chat_box();

/// Draws the lobby's chat panel and, on a desktop, takes this frame's typing.
void run_chat_panel();

/// Whether something has been typed into the chat line, here or in the lobby, and not yet sent.
bool chat_line_begun();

/// Forgets what has been typed.
void reset_chat_typing();

}  // namespace vyx
