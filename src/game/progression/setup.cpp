#include "game/setup.hpp"

namespace vyx {

void set_up_progression(GameDefinition& /*game*/) {}

}  // namespace vyx
