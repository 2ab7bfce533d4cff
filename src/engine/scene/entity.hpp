#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/ids.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/math/geometry.hpp"
#include "engine/scene/alarm.hpp"
#include "engine/scene/family.hpp"

namespace vyx {

class Directive;
struct EntityType;
struct HttpReply;
struct NetEvent;
struct SteamEvent;

/// Names one entity for good: it never comes to name another.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;  ///< Rises in the order of creation; 0 names nothing.

    friend bool operator==(EntityId, EntityId) = default;
};

/// A thing in a room. Made by `create<T>()`, owned by the scene, and driven through the handlers it
/// overrides. docs/architecture.md has the order of a frame.
class Entity {
public:
    double x = 0;
    double y = 0;
    double xprevious = 0;  ///< Where it stood when the frame began.
    double yprevious = 0;
    double xstart = 0;  ///< Where it was created.
    double ystart = 0;

    SpriteId sprite_index = SpriteId::none;
    SpriteId mask_index = SpriteId::none;  ///< The sprite whose box collides; with none, `sprite_index`.
    Colour image_blend = Colour::white;
    double image_index = 0;  ///< The frame: real, and wrapping both ways.
    double image_speed = 1;  ///< Added to the frame after every draw phase.
    double image_xscale = 1;
    double image_yscale = 1;
    double image_angle = 0;
    double image_alpha = 1;
    double depth = 0;  ///< Greater depths are drawn first.

    double gravity = 0;
    double gravity_direction = 270;  ///< Down.
    double friction = 0;

    bool visible = true;      ///< An invisible entity's draw handler does not run.
    bool persistent = false;  ///< Survives room changes.
    /// For what is fast and thin: its collision handlers see the whole stretch from its previous position,
    /// and meet what lies along it nearest first.
    bool swept = false;

    /// A class that declares this as true takes its step before all that do not.
    static constexpr bool steps_early = false;

    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    // Life

    /// Ends the entity and runs its destroy handler, once. The object itself lasts until the frame's end.
    void destroy();
    bool ended() const { return ended_; }
    EntityId id() const { return id_; }
    /// The name of its class, such as "obj_zombie".
    std::string_view type_name() const;

    // Built-in motion: speed and direction, and horizontal and vertical speed, are two views of one vector.

    double speed() const { return speed_; }
    double direction() const { return direction_; }
    double hspeed() const { return velocity_.x; }
    double vspeed() const { return velocity_.y; }
    void set_motion(double new_direction, double new_speed);
    void set_speed(double new_speed) { set_motion(direction_, new_speed); }
    void set_direction(double new_direction) { set_motion(new_direction, speed_); }
    /// A velocity of zero keeps the direction.
    void set_velocity(Vec2 velocity);
    void set_hspeed(double value) { set_velocity({value, velocity_.y}); }
    void set_vspeed(double value) { set_velocity({velocity_.x, value}); }

    // Place and collision

    Vec2 position() const { return {x, y}; }
    Vec2 previous_position() const { return {xprevious, yprevious}; }
    void move_to(Vec2 place) {
        x = place.x;
        y = place.y;
    }
    /// The upright box around its mask, in room coordinates. With no mask it is empty, and collides with
    /// nothing.
    Box box() const;

    bool solid() const { return solid_; }
    void set_solid(bool value);

    /// For blocks and whatever else stands by the thousand: puts the entity into the spatial index, where it
    /// costs nothing per frame. A pinned entity has no built-in motion and no animation. After changing its
    /// position, sprite, scale or angle, pin it again.
    void pin();

    /// Whether its mask, placed at (at_x, at_y), would overlap no solid.
    bool place_free(double at_x, double at_y) const;
    /// The oldest other entity of a family that its mask, placed at (at_x, at_y), would overlap.
    template <class T>
    T* meeting(double at_x, double at_y) const {
        return static_cast<T*>(meeting(family_of<T>(), {at_x, at_y}));
    }
    template <class T>
    T* meeting() const {
        return meeting<T>(x, y);
    }
    bool overlaps(const Entity& other) const;
    /// Moves along an angle in steps of 1 while the next place is free, `max_distance` at the most.
    void move_to_contact(double angle, double max_distance);

    /// The gap between the two boxes.
    double distance_to(const Entity& other) const;
    /// The gap between its box and a point.
    double distance_to(Vec2 point) const;
    /// The least gap to any other entity of a family; infinite when there is none.
    template <class T>
    double distance_to_any() const {
        return distance_to_any(family_of<T>());
    }
    /// Whether the mouse, or the first finger, is inside its box.
    bool under_mouse() const;

    // Picture

    int image_number() const;
    /// The sprite's size times the scale, so negative when mirrored.
    double sprite_width() const;
    double sprite_height() const;
    SpriteStyle style() const { return {image_xscale, image_yscale, image_angle, image_blend, image_alpha}; }
    void draw_self() const { draw_sprite(sprite_index, image_index, x, y, style()); }

    // Handlers. A class that does not override one costs nothing in that phase.

    /// Runs at once, before the creator sets any field.
    virtual void on_create() {}
    /// After `on_create`, for an entity that a room file places: reads the `key=value` settings of its line.
    virtual void on_placed(const Directive& /*line*/) {}
    /// Not run when the room is left or the game quits.
    virtual void on_destroy() {}
    virtual void on_game_start() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_game_end() {}

    virtual void on_network(const NetEvent& /*event*/) {}
    virtual void on_http(const HttpReply& /*reply*/) {}
    virtual void on_steam(const SteamEvent& /*event*/) {}
    virtual void on_begin_step() {}
    /// The place for reactions to keys, mouse and pads: after the alarms and before any step.
    virtual void on_input() {}
    virtual void on_step() {}
    /// In every frame in which its box is wholly outside the room.
    virtual void on_outside_room() {}
    /// In every frame in which its box is wholly outside view 0.
    virtual void on_outside_view() {}
    /// In every frame in which its box lies across an edge of view 0.
    virtual void on_view_boundary() {}
    virtual void on_end_step() {}
    /// Once for each visible view.
    virtual void on_draw() { draw_self(); }
    virtual void on_animation_end() {}

protected:
    /// From `on_create`: runs the handler in every frame for each entity of `Other`'s family that it
    /// overlaps. If that one is solid, this entity is first put back at its previous position.
    template <class Self, class Other>
    void on_collision(void (Self::*handler)(Other&)) {
        add_collision(family_of<std::remove_const_t<Other>>(), [handler](Entity& self, Entity& other) {
            (static_cast<Self&>(self).*handler)(static_cast<Other&>(other));
        });
    }
    /// The same for a handler that does not care which: `on_collision<obj_door>(&obj_bullet::bounce)`.
    template <class Other, class Self>
    void on_collision(void (Self::*handler)()) {
        add_collision(family_of<Other>(),
                      [handler](Entity& self, Entity&) { (static_cast<Self&>(self).*handler)(); });
    }

private:
    friend class Alarm;
    friend class Scene;

    struct CollisionRule {
        const FamilyKey* family;
        std::function<void(Entity& self, Entity& other)> handler;
    };

    void add_collision(const FamilyKey& family, std::function<void(Entity&, Entity&)> handler);
    Entity* meeting(const FamilyKey& family, Vec2 at) const;
    double distance_to_any(const FamilyKey& family) const;

    bool ended_ = false;
    bool solid_ = false;
    bool pinned_ = false;
    EntityId id_;
    const EntityType* type_ = nullptr;
    Vec2 velocity_;
    double speed_ = 0;
    double direction_ = 0;
    Alarm* first_alarm_ = nullptr;
    Box pinned_area_;
    std::vector<CollisionRule> collisions_;
};

namespace detail {
Entity* resolve(EntityId id);
}

/// A reference to an entity that may be kept from frame to frame: once the entity has ended it reads as
/// empty.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& entity) : id_(entity.id()) {}
    Handle(T* entity) : id_(entity ? entity->id() : EntityId{}) {}

    T* get() const { return static_cast<T*>(detail::resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return detail::resolve(id_) != nullptr; }
    bool is(const Entity& entity) const { return id_ == entity.id(); }

private:
    EntityId id_;
};

}  // namespace vyx
