// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "engine/scene/queries.hpp"
#include "game/world/device.hpp"

namespace vyx {

// clang-format off
// device.hpp
void PlacedDevice::announce_state(bool) const {}
std::optional<PlacedDevice::Grip> PlacedDevice::grip() const { return {}; }
std::string PlacedDevice::label() const { return {}; }
int TurretBody::shown_level() const { return {}; }

// clang-format on

}  // namespace vyx
