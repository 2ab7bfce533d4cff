#include "game/setup.hpp"

namespace vyx {

void set_up_weapons(GameDefinition& /*game*/) {}

}  // namespace vyx
