/*
 * Owns the entities and keeps its working lists of them sorted by serial, which is the order of
 * creation. `create` puts an entity in a slot and on the lists; `end` only marks it and lowers the
 * live counts, so pointers stay good until `sweep` strikes it off and frees it. An entity is
 * either loose, and on the loose lists, or pinned, and in the spatial index. Families are built
 * when first asked for and kept up to date from then on.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <ranges>

#include "engine/gfx/sprite_store.hpp"

namespace vyx {
namespace {

// A binary search, which works only while the list is sorted by serial.
EntityList::iterator place_in(EntityList& list, const Entity& entity) {
    return std::ranges::lower_bound(list, entity.id().serial, {},
                                    [](const Entity* e) { return e->id().serial; });
}

void add_to(EntityList& list, Entity& entity) {
    const auto place = place_in(list, entity);
    if (place == list.end() || *place != &entity) list.insert(place, &entity);
}

void remove_from(EntityList& list, const Entity& entity) {
    const auto place = place_in(list, entity);
    if (place != list.end() && *place == &entity) list.erase(place);
}

// The vector's own reference type is needed because `T` may be `bool`, whose elements have no
// plain reference. The result is good only until the list grows again.
template <class T>
typename std::vector<T>::reference grown_to_hold(std::vector<T>& list, int index) {
    if (std::ssize(list) <= index) list.resize(index + 1);
    return list[index];
}

}  // namespace

Entity& Scene::create(const EntityType& type, Vec2 at) {
    std::unique_ptr<Entity> made = type.construct();
    Entity& entity = *made;
    if (free_slots_.empty()) {
        free_slots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    // The new serial tells this entity from earlier ones in the same slot, so an old id no longer
    // resolves: slot 3 with serial 10 does not match slot 3 with serial 25.
    entity.id_ = {free_slots_.back(), ++last_serial_};
    free_slots_.pop_back();
    slots_[entity.id_.slot] = std::move(made);

    entity.type_ = &type;
    entity.x = entity.xprevious = entity.xstart = at.x;
    entity.y = entity.yprevious = entity.ystart = at.y;
    // Listed before its create handler runs, so queries made there already find it.
    enrol(entity);
    entity.on_create();
    return entity;
}

void Scene::enrol(Entity& entity) {
    all_.push_back(&entity);
    loose_.push_back(&entity);
    if (entity.first_alarm_) with_alarms_.push_back(&entity);
    for (std::size_t event = 0; event < by_event_.size(); ++event) {
        if (entity.type_->events[event]) by_event_[event].push_back(&entity);
    }
    for (Family* family : families_of(entity)) {
        family->members.push_back(&entity);
        family->loose.push_back(&entity);
        ++family->alive;
    }
}

void Scene::destroy(Entity& entity) {
    if (entity.ended_) return;
    // Marked before the handler runs, so a `destroy` of the same entity from within it returns at
    // once.
    end(entity);
    entity.on_destroy();
}

void Scene::end(Entity& entity) {
    entity.ended_ = true;
    ended_.push_back(&entity);
    for (Family* family : families_of(entity)) --family->alive;
}

void Scene::set_solid(Entity& entity, bool solid) {
    entity.solid_ = solid;
    // `touches_solid` finds pinned entities through the index and reads `solid_` itself, so no
    // list has to change.
    if (entity.pinned_) return;
    if (solid) {
        add_to(loose_solids_, entity);
    } else {
        remove_from(loose_solids_, entity);
    }
}

void Scene::pin(Entity& entity) {
    // Must run while `pinned_` still has its old value, which tells where the entity is listed.
    // Pinning again thus replaces the old area in the index.
    strike_off_placed(entity);
    entity.pinned_ = true;
    entity.xprevious = entity.x;
    entity.yprevious = entity.y;
    // Kept so that the entity is later erased with the area it was inserted with, even if its
    // picture has changed since.
    entity.pinned_area_ = pinned_area_of(entity);
    index_.insert(entity, entity.pinned_area_);
}

// The index also answers "what is in view" and "what is nearest", so it holds the picture and the position.
Box Scene::pinned_area_of(const Entity& entity) const {
    const SpriteInfo& sprite = sprites_.info(entity.sprite_index);
    const Box picture = Box{0, 0, sprite.width, sprite.height}.moved(Vec2{} - sprite.origin);
    const Shape drawn(picture.scaled(entity.image_xscale, entity.image_yscale), entity.image_angle,
                      entity.position());
    return Shape::point(entity.position())
        .bounds()
        .joined(drawn.bounds())
        .joined(box_of(entity, entity.position()));
}

void Scene::add_collider(Entity& entity) {
    add_to(colliders_, entity);
}

Entity* Scene::resolve(EntityId id) const {
    if (id.slot >= slots_.size()) return nullptr;
    Entity* entity = slots_[id.slot].get();
    return entity && entity->id_ == id && !entity->ended_ ? entity : nullptr;
}

const Scene::Family& Scene::family(const FamilyKey& key) {
    auto& family = grown_to_hold(families_, key.index);
    if (family) return *family;

    family = std::make_unique<Family>();
    family->key = &key;
    // Lists cached by type lack the new family. The loop below rebuilds them through
    // `families_of`, called there only because it also fills in `has_type`.
    families_by_type_.clear();
    for (Entity* entity : all_) {
        families_of(*entity);
        if (!family->has(*entity)) continue;
        family->members.push_back(entity);
        if (!entity->pinned_) family->loose.push_back(entity);
        if (!entity->ended_) ++family->alive;
    }
    return *family;
}

const std::vector<Scene::Family*>& Scene::families_of(const Entity& entity) {
    auto& known = grown_to_hold(families_by_type_, type_index(entity));
    // No value means the type has not been asked about yet; an empty list means it is in no
    // family.
    if (known) return *known;

    known.emplace();
    for (const auto& family : families_) {
        if (!family || !family->key->includes(entity)) continue;
        grown_to_hold(family->has_type, type_index(entity)) = true;
        known->push_back(family.get());
    }
    return *known;
}

void Scene::sweep() {
    // Newest first: when many end together, they then leave each list from its back.
    while (!ended_.empty()) {
        Entity& entity = *ended_.back();
        ended_.pop_back();
        strike_off(entity);
        const std::uint32_t slot = entity.id_.slot;
        const std::unique_ptr<Entity> last_owner = std::move(slots_[slot]);
        free_slots_.push_back(slot);
    }
}

void Scene::strike_off(Entity& entity) {
    strike_off_placed(entity);
    remove_from(all_, entity);
    if (entity.first_alarm_) remove_from(with_alarms_, entity);
    if (!entity.collisions_.empty()) remove_from(colliders_, entity);
    for (std::size_t event = 0; event < by_event_.size(); ++event) {
        if (entity.type_->events[event]) remove_from(by_event_[event], entity);
    }
    for (Family* family : families_of(entity)) remove_from(family->members, entity);
}

void Scene::strike_off_placed(Entity& entity) {
    if (entity.pinned_) {
        index_.erase(entity, entity.pinned_area_);
    } else {
        strike_off_loose(entity);
    }
}

void Scene::strike_off_loose(Entity& entity) {
    remove_from(loose_, entity);
    remove_from(loose_solids_, entity);
    for (Family* family : families_of(entity)) remove_from(family->loose, entity);
}

// Ends entities without running their destroy handlers and sweeps at once, so pointers to them
// must not be used afterwards.
void Scene::clear(Spare spare) {
    for (Entity* entity : all_) {
        if (!entity->ended_ && !(spare == Spare::persistent && entity->persistent)) end(*entity);
    }
    sweep();
}

}  // namespace vyx
