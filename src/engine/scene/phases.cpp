/*
 * Runs the parts of a frame over a Scene's lists. `begin_frame` saves the positions that motion
 * then changes; collisions use the saved ones to sweep fast entities and to put back those that
 * hit something solid. Handlers may create and end entities, so due alarms, contacts and wrapped
 * animations are gathered before their handlers run, and the index loops fix their count
 * beforehand. An ended entity stays listed until the scene's sweep, which is why `ended_` is
 * tested again between handlers.
 */
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/gfx/sprite_store.hpp"
#include "engine/math/numbers.hpp"
#include "engine/scene/scene.hpp"

namespace vyx {
namespace {

// Works on the size of the speed and keeps its sign: with friction 1, -3 becomes -2. The limit of
// 0 keeps a friction larger than the speed from turning the entity round.
void apply_friction(Entity& entity) {
    const double speed = entity.speed();
    entity.set_speed(sign(speed) * std::max(0.0, std::abs(speed) - entity.friction));
}

/// True when the frame has wrapped.
bool advance_frame(Entity& entity, int frames) {
    entity.image_index += entity.image_speed;
    if (at_least(entity.image_index, 0) && below(entity.image_index, frames)) return false;
    // With 4 frames, 5.5 is one lap on and becomes 1.5, and -0.5 is one lap back and becomes 3.5.
    // `tolerance` counts an index a hair below 4 as a full lap; the tiny negative rest is then
    // raised to 0.
    const double laps = std::floor((entity.image_index + tolerance) / frames);
    entity.image_index = std::max(0.0, entity.image_index - laps * frames);
    return true;
}

bool holds(const Box& outer, const Box& inner) {
    return outer.joined(inner) == outer;
}

}  // namespace

void Scene::begin_frame() {
    ++frame_;
    for (Entity* entity : loose_) {
        entity->xprevious = entity->x;
        entity->yprevious = entity->y;
    }
}

void Scene::run_alarms() {
    count_down_alarms();
    for (const auto& [entity, alarm] : due_) {
        // The exchange spends the alarm before its handler runs, so that clearing it cannot undo
        // what the handler sets.
        if (std::exchange(alarm->due_, false) && alarm->handler_ && !entity->ended_)
            (entity->*alarm->handler_)();
    }
}

void Scene::count_down_alarms() {
    due_.clear();
    for (Entity* entity : with_alarms_) {
        for (Alarm* alarm = entity->first_alarm_; alarm; alarm = alarm->next_) {
            if (!alarm->running()) continue;
            alarm->count_down(frame_);
            if (alarm->due_) due_.emplace_back(entity, alarm);
        }
    }
}

void Scene::run_steps() {
    // Taken before the early steps: entities that those handlers create are appended past this
    // count and get no step in this pass.
    const std::size_t ordinary = listed(Event::step).size();
    tell(Event::early_step, &Entity::on_step);
    run(listed(Event::step), ordinary, &Entity::on_step);
}

void Scene::run_motion() {
    for (Entity* entity : loose_) {
        if (entity->ended_) continue;
        if (entity->friction != 0 && entity->speed_ != 0) apply_friction(*entity);
        if (entity->gravity != 0) {
            entity->set_velocity(entity->velocity_ + along(entity->gravity_direction, entity->gravity));
        }
        entity->move_to(entity->position() + entity->velocity_);
    }
}

void Scene::run_boundaries(const Room& room) {
    const EntityList& watchers = listed(Event::boundary);
    for (std::size_t i = 0, count = watchers.size(); i < count; ++i) {
        Entity& entity = *watchers[i];
        const Box box = Shape(box_of(entity, entity.position())).bounds();
        const Box seen = room.views[0].box();
        if (!entity.ended_ && !box.overlaps(room.box())) entity.on_outside_room();
        if (entity.ended_) continue;
        if (!box.overlaps(seen)) {
            entity.on_outside_view();
        } else if (!holds(seen, box)) {
            entity.on_view_boundary();
        }
    }
}

void Scene::run_collisions() {
    for (std::size_t i = 0, count = colliders_.size(); i < count; ++i) {
        if (!colliders_[i]->ended_) collide(*colliders_[i]);
    }
}

void Scene::collide(Entity& entity) {
    const auto shape = moving_shape_of(entity);
    if (!shape) return;
    gather_contacts(entity, *shape);

    for (const Contact& contact : contacts_) {
        // An earlier handler may have moved or ended either of the two.
        const auto shape_now = moving_shape_of(entity);
        if (entity.ended_ || !shape_now) return;
        if (contact.other->ended_ || !touches(*shape_now, *contact.other)) continue;
        // Put back before the handler runs, so the handler finds the entity where it stood before
        // the move.
        if (contact.other->solid_) entity.move_to(entity.previous_position());
        entity.collisions_[contact.rule].handler(entity, *contact.other);
    }
}

std::optional<Shape> Scene::moving_shape_of(const Entity& entity) const {
    const auto shape = shape_of(entity, entity.position());
    if (!shape || !entity.swept) return shape;
    // Stretches the shape back along the move, so a fast entity also meets what it passed over:
    // after going from x 0 to x 40, the sweep is by -40.
    return shape->swept(entity.previous_position() - entity.position());
}

void Scene::gather_contacts(const Entity& entity, const Shape& shape) {
    contacts_.clear();
    const Box start = Shape::point(entity.previous_position()).bounds();
    for (std::size_t rule = 0; rule < entity.collisions_.size(); ++rule) {
        visit_near(family(*entity.collisions_[rule].family), shape.bounds(), [&](Entity& other) {
            if (&other == &entity || !touches(shape, other)) return;
            const double distance =
                entity.swept ? distance_between(start, box_of(other, other.position())) : 0;
            contacts_.push_back({&other, rule, distance});
        });
    }
    // Swept entities meet what is nearest to their starting point first; for others the distance
    // is 0, and rule, then age, decides. Serials are unique, so equal keys mean the same entity
    // under the same rule, and the repeat is dropped.
    const auto order = [](const Contact& c) { return std::tuple(c.distance, c.rule, c.other->id().serial); };
    std::ranges::sort(contacts_, {}, order);
    contacts_.erase(std::ranges::unique(contacts_, {}, order).begin(), contacts_.end());
}

void Scene::run_animations() {
    wrapped_.clear();
    for (Entity* entity : loose_) {
        if (entity->image_speed == 0) continue;
        const auto frames = static_cast<int>(sprites_.info(entity->sprite_index).frames.size());
        if (frames > 0 && advance_frame(*entity, frames)) wrapped_.push_back(entity);
    }
    run(wrapped_, wrapped_.size(), &Entity::on_animation_end);
}

void Scene::gather_drawn(const Box& area, EntityList& drawn) const {
    const auto draws_own_sprite = [](const Entity& entity) {
        return entity.visible && entity.sprite_index != SpriteId::none && !entity.type_->handles(Event::draw);
    };
    // Entities with a draw handler are taken whatever their place or visibility; pinned ones
    // without a handler must be found by the index in `area`.
    drawn = by_event_[static_cast<int>(Event::draw)];
    for (Entity* entity : loose_) {
        if (draws_own_sprite(*entity)) drawn.push_back(entity);
    }
    index_.visit(area, [&](Entity& entity) {
        if (draws_own_sprite(entity)) drawn.push_back(&entity);
    });
    // Greatest depth first, then the older. This also puts equal pointers side by side, as
    // `unique` needs.
    std::ranges::sort(drawn, {}, [](const Entity* e) { return std::pair(-e->depth, e->id_.serial); });
    drawn.erase(std::ranges::unique(drawn).begin(), drawn.end());
}

}  // namespace vyx
