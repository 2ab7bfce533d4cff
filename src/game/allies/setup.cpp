#include "game/setup.hpp"

namespace vyx {

void set_up_allies(GameDefinition& /*game*/) {}

}  // namespace vyx
