#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/entity_type.hpp"

// Making and finding entities. Asking for a class also finds the classes derived from it. Ended entities are
// never found. Pointers and references are good until the frame's end; keep a Handle for longer.

namespace vyx {

namespace detail {
const std::vector<Entity*>& members(const FamilyKey& family);
Entity* oldest(const FamilyKey& family);
int live_count(const FamilyKey& family);
Entity* nearest(const FamilyKey& family, Vec2 point, const Entity* except);
Entity* furthest(const FamilyKey& family, Vec2 point);
Entity* at_point(const FamilyKey& family, Vec2 point, const Entity* except);
Entity* on_line(const FamilyKey& family, Vec2 from, Vec2 to, const Entity* except);
Entity* in_rectangle(const FamilyKey& family, const Box& area, const Entity* except);
Entity* in_circle(const FamilyKey& family, Vec2 centre, double radius, const Entity* except);
}  // namespace detail

Entity& create(const EntityType& type, Vec2 at);

/// Makes an entity and runs its create handler, which may already have ended it.
template <class T>
T& create(Vec2 at = {}) {
    return static_cast<T&>(create(type_of<T>(), at));
}
template <class T>
T& create(double x, double y) {
    return create<T>(Vec2{x, y});
}

/// The oldest entity of a family, or null.
template <class T>
T* find() {
    return static_cast<T*>(detail::oldest(family_of<T>()));
}
template <class T>
int count_of() {
    return detail::live_count(family_of<T>());
}
template <class T>
bool exists() {
    return count_of<T>() > 0;
}

/// A family in the order of creation. The loop may make and end entities; it does not visit the new ones.
template <class T>
class Each {
public:
    class Iterator {
    public:
        explicit Iterator(const std::vector<Entity*>& list) : list_(&list), end_(list.size()) {
            skip_ended();
        }
        T& operator*() const { return static_cast<T&>(*(*list_)[index_]); }
        void operator++() {
            ++index_;
            skip_ended();
        }
        bool operator==(std::nullptr_t) const { return index_ == end_; }

    private:
        void skip_ended() {
            while (index_ < end_ && (*list_)[index_]->ended()) ++index_;
        }

        const std::vector<Entity*>* list_;
        std::size_t end_;
        std::size_t index_ = 0;
    };

    Iterator begin() const { return Iterator(detail::members(family_of<T>())); }
    std::nullptr_t end() const { return nullptr; }
};

/// `for (obj_zombie& zombie : each<obj_zombie>()) ...`
template <class T>
Each<T> each() {
    return {};
}
template <class T>
void destroy_all() {
    for (T& entity : each<T>()) entity.destroy();
}

/// By position; of two equally near, the older.
template <class T>
T* nearest(Vec2 point, const Entity* except = nullptr) {
    return static_cast<T*>(detail::nearest(family_of<T>(), point, except));
}
template <class T>
T* furthest(Vec2 point) {
    return static_cast<T*>(detail::furthest(family_of<T>(), point));
}

// Each of these gives the oldest entity whose mask is met, or null.

template <class T>
T* at_point(Vec2 point, const Entity* except = nullptr) {
    return static_cast<T*>(detail::at_point(family_of<T>(), point, except));
}
template <class T>
T* on_line(Vec2 from, Vec2 to, const Entity* except = nullptr) {
    return static_cast<T*>(detail::on_line(family_of<T>(), from, to, except));
}
/// The area's corners may come in any order.
template <class T>
T* in_rectangle(const Box& area, const Entity* except = nullptr) {
    return static_cast<T*>(detail::in_rectangle(family_of<T>(), area, except));
}
template <class T>
T* in_circle(Vec2 centre, double radius, const Entity* except = nullptr) {
    return static_cast<T*>(detail::in_circle(family_of<T>(), centre, radius, except));
}

/// Whether any solid entity covers the point.
bool solid_at(Vec2 point);

}  // namespace vyx
