#include "game/setup.hpp"

namespace vyx {

void set_up_online(GameDefinition& /*game*/) {}

}  // namespace vyx
