#include "game/setup.hpp"

namespace vyx {

void set_up_rounds(GameDefinition& /*game*/) {}

}  // namespace vyx
