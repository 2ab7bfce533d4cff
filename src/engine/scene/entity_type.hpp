#pragma once

#include <bitset>
#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/entity.hpp"

namespace vyx {

/// The handlers for which the scene keeps a list of the entities that have one.
enum class Event {
    network,
    http,
    steam,
    begin_step,
    input,
    early_step,
    step,
    boundary,
    end_step,
    draw,
    count,
};

/// What the scene knows of an entity class.
struct EntityType {
    using Events = std::bitset<static_cast<int>(Event::count)>;

    std::string name;
    int index;
    Events events;
    std::unique_ptr<Entity> (*construct)();

    bool handles(Event event) const { return events[static_cast<int>(event)]; }
};

namespace detail {

struct Overrides {
    bool network, http, steam, begin_step, input, step, steps_early, boundary, end_step, draw;
};

EntityType describe(const std::type_info& type, const Overrides& overrides,
                    std::unique_ptr<Entity> (*construct)());

template <class T>
std::unique_ptr<Entity> construct() {
    return std::unique_ptr<Entity>(new T);
}

}  // namespace detail

// A handler is inherited only if it can be named from outside and is still Entity's own.
#define VYX_OVERRIDES(handler)                                                    \
    !requires {                                                                   \
        requires std::same_as<decltype(&T::handler), decltype(&Entity::handler)>; \
    }

template <std::derived_from<Entity> T>
const EntityType& type_of() {
    static const EntityType type =
        detail::describe(typeid(T),
                         {.network = VYX_OVERRIDES(on_network),
                          .http = VYX_OVERRIDES(on_http),
                          .steam = VYX_OVERRIDES(on_steam),
                          .begin_step = VYX_OVERRIDES(on_begin_step),
                          .input = VYX_OVERRIDES(on_input),
                          .step = VYX_OVERRIDES(on_step),
                          .steps_early = T::steps_early,
                          .boundary = VYX_OVERRIDES(on_outside_room) || VYX_OVERRIDES(on_outside_view) ||
                                      VYX_OVERRIDES(on_view_boundary),
                          .end_step = VYX_OVERRIDES(on_end_step),
                          .draw = VYX_OVERRIDES(on_draw)},
                         &detail::construct<T>);
    return type;
}

#undef VYX_OVERRIDES

}  // namespace vyx
