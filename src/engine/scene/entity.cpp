/*
 * Answers an entity's questions about place and collision by asking the scene of the active
 * runtime, so a runtime must be activated first. Motion is kept both as a vector and as speed with
 * direction, and `set_motion` and `set_velocity` write both so that they agree. Alarms link
 * themselves into a list headed in their owner, and `describe` turns a class's overrides into
 * event flags.
 */
#include "engine/scene/entity.hpp"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <utility>

#include <cxxabi.h>

#include "engine/gfx/sprites.hpp"
#include "engine/math/numbers.hpp"
#include "engine/runtime.hpp"

namespace vyx {

void Entity::destroy() {
    runtime().scene.destroy(*this);
}
std::string_view Entity::type_name() const {
    return type_->name;
}

void Entity::set_motion(double new_direction, double new_speed) {
    direction_ = wrap_degrees(new_direction);
    speed_ = new_speed;
    velocity_ = along(direction_, speed_);
}

void Entity::set_velocity(Vec2 velocity) {
    velocity_ = velocity;
    speed_ = distance_between(Vec2{}, velocity);
    // A zero vector has no angle, so the old direction stays and a later `set_speed` moves along
    // it again.
    if (speed_ != 0) direction_ = direction_between({}, velocity);
}

Box Entity::box() const {
    return runtime().scene.box_of(*this, position());
}
void Entity::set_solid(bool value) {
    runtime().scene.set_solid(*this, value);
}
void Entity::pin() {
    runtime().scene.pin(*this);
}

bool Entity::place_free(double at_x, double at_y) const {
    const auto shape = runtime().scene.shape_of(*this, {at_x, at_y});
    return !shape || !runtime().scene.touches_solid(*shape, this);
}

Entity* Entity::meeting(const FamilyKey& family, Vec2 at) const {
    const auto shape = runtime().scene.shape_of(*this, at);
    return shape ? runtime().scene.oldest_touching(family, *shape, this) : nullptr;
}

bool Entity::overlaps(const Entity& other) const {
    const auto shape = runtime().scene.shape_of(*this, position());
    return shape && runtime().scene.touches(*shape, other);
}

void Entity::move_to_contact(double angle, double max_distance) {
    if (!place_free(x, y)) return;
    const Vec2 step = along(angle, 1);
    // Each place is tested before the move, so the entity ends on the last free one. A
    // `max_distance` of 2.5 allows two steps.
    for (int moved = 1; moved <= max_distance && place_free(x + step.x, y + step.y); ++moved) {
        move_to(position() + step);
    }
}

double Entity::distance_to(const Entity& other) const {
    return distance_between(box(), other.box());
}
double Entity::distance_to(Vec2 point) const {
    return distance_between(box(), Box{}.moved(point));
}
bool Entity::under_mouse() const {
    return runtime().scene.touches(Shape::point(mouse()), *this);
}

int Entity::image_number() const {
    return frame_count(sprite_index);
}
double Entity::sprite_width() const {
    return sprite_info(sprite_index).width * image_xscale;
}
double Entity::sprite_height() const {
    return sprite_info(sprite_index).height * image_yscale;
}

void Entity::add_collision(const FamilyKey& family, std::function<void(Entity&, Entity&)> handler) {
    // The rule keeps only the key's address, which stays valid because `family_of` returns a
    // function-local static.
    collisions_.push_back({&family, std::move(handler)});
    runtime().scene.add_collider(*this);
}

void Alarm::attach(Entity& owner, int number) {
    // Walking the links makes an insert at the head no special case. The list stays sorted by
    // number, equal numbers in order of declaration. After 0 and 2, an unnumbered alarm goes to
    // the end as 3, while a later number 1 stops before 2.
    Alarm** link = &owner.first_alarm_;
    int highest = -1;
    for (; *link && (number == unnumbered || (*link)->number_ <= number); link = &(*link)->next_) {
        highest = (*link)->number_;
    }
    number_ = number == unnumbered ? highest + 1 : number;
    next_ = std::exchange(*link, this);
}

void Alarm::set(double frames) {
    remaining_ = frames >= 0 ? frames : idle;
    set_in_frame_ = runtime().scene.frame();
}

// Expects a running alarm, since an idle -1 would fall to -2 and come out due. An alarm set to 1
// in frame 10 is skipped in that frame, then falls to 0 and is due in frame 11.
void Alarm::count_down(std::uint64_t frame) {
    if (frame == set_in_frame_) return;
    remaining_ -= 1;
    due_ = at_most(remaining_, 0);
    if (due_) remaining_ = idle;
}

namespace detail {
namespace {

std::string class_name(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = full ? full.get() : type.name();
    // Only the part before `<` is searched, so colons in template arguments do not count:
    // `a::Box<b::C>` gives `Box<b::C>`.
    const auto scope_end = name.substr(0, name.find('<')).rfind(':');
    return std::string(scope_end == name.npos ? name : name.substr(scope_end + 1));
}

}  // namespace

int next_family_index() {
    static std::atomic<int> count;
    return count++;
}

EntityType describe(const std::type_info& type, const Overrides& overrides,
                    std::unique_ptr<Entity> (*construct)()) {
    static std::atomic<int> count;
    EntityType described{class_name(type), count++, {}, construct};
    const auto list = [&](Event event, bool listed) { described.events[static_cast<int>(event)] = listed; };
    list(Event::network, overrides.network);
    list(Event::http, overrides.http);
    list(Event::steam, overrides.steam);
    list(Event::begin_step, overrides.begin_step);
    list(Event::input, overrides.input);
    // A class's step goes into one list or the other, never both.
    list(overrides.steps_early ? Event::early_step : Event::step, overrides.step);
    list(Event::boundary, overrides.boundary);
    list(Event::end_step, overrides.end_step);
    list(Event::draw, overrides.draw);
    return described;
}

}  // namespace detail
}  // namespace vyx
