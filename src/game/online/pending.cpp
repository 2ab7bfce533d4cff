// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/online/highscores.hpp"
#include "game/online/web_service.hpp"

namespace vyx {

// clang-format off
// highscores.hpp
void show_highscores(int) {}
void scr_highscore_send() {}

// web_service.hpp
std::string service_url(std::string_view) { return {}; }
std::string scr_cloud_encrypt(std::string_view) { return {}; }
std::vector<std::string> scr_cloud_open(std::string_view) { return {}; }
// clang-format on

}  // namespace vyx
