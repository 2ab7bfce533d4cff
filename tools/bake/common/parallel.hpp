#pragma once

#include <cstddef>
#include <functional>

namespace vyx::bake {

/// Runs `job(0)` to `job(count - 1)` on every core. Jobs that throw do not stop the others: at the end one
/// std::runtime_error carries their messages, a line each.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace vyx::bake
