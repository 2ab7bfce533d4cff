#include "game/setup.hpp"

namespace vyx {

void set_up_editor(GameDefinition& /*game*/) {}

}  // namespace vyx
