#include "game/setup.hpp"

namespace vyx {

void set_up_menus(GameDefinition& /*game*/) {}

}  // namespace vyx
