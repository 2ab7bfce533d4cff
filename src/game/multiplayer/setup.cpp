#include "game/setup.hpp"

namespace vyx {

void set_up_multiplayer(GameDefinition& /*game*/) {}

}  // namespace vyx
