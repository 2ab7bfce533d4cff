#pragma once

// What the game and the server must agree on about names.

#include <string>
#include <string_view>

namespace vyx::wire {

/// ASCII only, in every locale.
bool is_letter_or_digit(char c);

/// The text's letters and digits: the form in which session names, player names and passwords compare.
std::string reduced(std::string_view text);

bool same_name(std::string_view a, std::string_view b);

/// Whether a name from outside (a map's, a player's) may become part of a file name. One that passes cannot
/// leave its folder, name the folder itself, hide, or outgrow a file name once a suffix is added.
bool is_safe_file_name(std::string_view name);

/// What the game calls a player who has no account; no account may take it.
inline constexpr char guest_name[] = "stranger";

/// A cloud account's name: 1 to this many characters.
inline constexpr int longest_player_name = 10;
/// A cloud account's password, in characters.
inline constexpr int shortest_password = 4;
inline constexpr int longest_password = 30;

/// A game's name as its host types it, in characters.
inline constexpr int longest_game_name = 20;

inline constexpr int max_map_name_length = 20;

/// Whether a custom map may be called that: letters, digits and spaces, and safe in a file name.
bool is_map_name(std::string_view name);

}  // namespace vyx::wire
