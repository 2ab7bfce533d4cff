#include "game/setup.hpp"

namespace vyx {

void set_up_world(GameDefinition& /*game*/) {}

}  // namespace vyx
