#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// The panel from which devices and packs are taken during a game. Whoever creates it sets `ask_question`.
class obj_inventory final : public Entity {};

}  // namespace vyx
