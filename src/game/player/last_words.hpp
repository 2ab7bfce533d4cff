#pragma once

#include <string>

namespace vyx {

/// What the death screen types out.
struct LastWords {
    std::string text;
    std::string highlights;  ///< The beginnings of its lines, which stand out.
};

/// Sums up the game that has just ended, in words picked at random. In multiplayer the roster has the kills.
LastWords last_words(int kills);

}  // namespace vyx
