#include "game/setup.hpp"

namespace vyx {

void set_up_core(GameDefinition& /*game*/) {}

}  // namespace vyx
