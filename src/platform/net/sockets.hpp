#pragma once

#include <memory>

#include "engine/net/network.hpp"

namespace vyx {

enum class Reach {
    everywhere,
    /// For tests: listens, connects and broadcasts on the loopback addresses only.
    this_machine,
};

std::unique_ptr<Network> make_network(Reach reach);

/// Whether any interface, the loopback apart, is up with an address.
bool has_network_interface();

}  // namespace vyx
