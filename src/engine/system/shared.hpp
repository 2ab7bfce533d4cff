#pragma once

#include <memory>

namespace vyx {

namespace detail {
int next_shared_index();
void* shared_object(int index, std::shared_ptr<void> (*construct)());

template <class T>
std::shared_ptr<void> construct_shared() {
    return std::make_shared<T>();
}
}  // namespace detail

/// The running game's one object of a type, made on first use. This takes the place of global variables, so
/// that every game, of the many that a test run starts, begins afresh.
template <class T>
T& shared() {
    static const int index = detail::next_shared_index();
    return *static_cast<T*>(detail::shared_object(index, &detail::construct_shared<T>));
}

}  // namespace vyx
