#pragma once

#include <type_traits>

namespace vyx {

class Entity;

/// Names an entity class together with all the classes derived from it.
struct FamilyKey {
    int index;
    bool (*includes)(const Entity&);
};

namespace detail {
int next_family_index();

template <class T>
bool is_instance(const Entity& entity) {
    if constexpr (std::is_same_v<T, Entity>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&entity) != nullptr;
    }
}
}  // namespace detail

template <class T>
const FamilyKey& family_of() {
    static const FamilyKey key{detail::next_family_index(), &detail::is_instance<T>};
    return key;
}

}  // namespace vyx
