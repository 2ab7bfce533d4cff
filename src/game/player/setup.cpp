#include "game/setup.hpp"

namespace vyx {

void set_up_player(GameDefinition& /*game*/) {}

}  // namespace vyx
