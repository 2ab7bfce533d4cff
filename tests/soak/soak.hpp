#pragma once

#include <cstdlib>

namespace vyx {

/// `./check --soak` asks for the long form of these tests.
inline bool soaking() {
    return std::getenv("VYX_SOAK") != nullptr;
}

}  // namespace vyx
