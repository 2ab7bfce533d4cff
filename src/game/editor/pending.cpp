// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/editor/custom_maps.hpp"

namespace vyx {

// clang-format off
// custom_maps.hpp
void start_workshop_import() {}
// clang-format on

}  // namespace vyx
