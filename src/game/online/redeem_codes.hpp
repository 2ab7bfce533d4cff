#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Asks for a code, redeems it and removes itself.
class obj_redeem_codes final : public Entity {};

}  // namespace vyx
