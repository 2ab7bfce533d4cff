// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/online/highscores.hpp"

namespace vyx {

// clang-format off
// highscores.hpp
void show_highscores(int) {}
void scr_highscore_send() {}

// clang-format on

}  // namespace vyx
