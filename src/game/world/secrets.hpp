#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// The phone hidden in each of the first three maps. Its contact is one more bot to take along, for good.
/// It needs no setting: the map that it lies in says which one it is.
class obj_mobile_phone final : public Entity {};

/// One of a pair of marks, one on each side of x 1864. With a player on each they reveal a picture at
/// (1856, 592).
class obj_arise_easter final : public Entity {};

}  // namespace vyx
