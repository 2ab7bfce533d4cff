#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/entity_type.hpp"
#include "engine/scene/room.hpp"
#include "engine/scene/shape.hpp"
#include "engine/scene/spatial_index.hpp"

namespace vyx {

class SpriteStore;
struct SpriteInfo;

/// Entities in the order of their creation.
using EntityList = std::vector<Entity*>;

/// Owns the entities, keeps the lists through which each phase and each query reaches only those that matter
/// to it, and runs the phases of a frame.
class Scene {
public:
    struct Family {
        const FamilyKey* key = nullptr;
        EntityList members;
        EntityList loose;  ///< The members that are not pinned.
        int alive = 0;
        std::vector<bool> has_type;  ///< By the index of the type.

        bool has(const Entity& entity) const;
        bool any_pinned() const { return loose.size() < members.size(); }
    };

    explicit Scene(const SpriteStore& sprites) : sprites_(sprites) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Life (scene.cpp)

    Entity& create(const EntityType& type, Vec2 at);
    void destroy(Entity& entity);
    void set_solid(Entity& entity, bool solid);
    void pin(Entity& entity);
    void add_collider(Entity& entity);
    Entity* resolve(EntityId id) const;
    const Family& family(const FamilyKey& key);
    /// Frees the entities that have ended.
    void sweep();
    enum class Spare { nothing, persistent };
    /// Frees entities without running their destroy handlers.
    void clear(Spare spare);

    // Phases (phases.cpp)

    void begin_frame();
    std::uint64_t frame() const { return frame_; }
    /// Runs a handler of every entity.
    void tell_all(void (Entity::*handler)()) { run(all_, all_.size(), handler); }
    /// Runs a handler of the entities that are listed for the event.
    template <class... Args>
    void tell(Event event, void (Entity::*handler)(const Args&...), const Args&... args) {
        run(listed(event), listed(event).size(), handler, args...);
    }
    void run_alarms();
    void run_steps();
    void run_motion();
    void run_boundaries(const Room& room);
    void run_collisions();
    void run_animations();
    /// The entities that may have something to draw in an area, in the order of their drawing.
    void gather_drawn(const Box& area, EntityList& drawn) const;

    // Queries (queries.cpp)

    /// With no mask, the empty box at that place.
    Box box_of(const Entity& entity, Vec2 at) const;
    std::optional<Shape> shape_of(const Entity& entity, Vec2 at) const;
    bool touches(const Shape& shape, const Entity& entity) const;
    Entity* oldest_touching(const FamilyKey& key, const Shape& shape, const Entity* except);
    bool touches_solid(const Shape& shape, const Entity* except) const;

    /// Visits the live members that may lie in an area, some more than once.
    template <class Visit>
    void visit_near(const Family& family, const Box& area, Visit&& visit) const {
        for (Entity* entity : family.loose) {
            if (!entity->ended_) visit(*entity);
        }
        if (!family.any_pinned()) return;
        index_.visit(area, [&](Entity& entity) {
            if (!entity.ended_ && family.has(entity)) visit(entity);
        });
    }

private:
    struct Contact {
        Entity* other;
        std::size_t rule;
        double distance;  ///< Along a swept entity's way; else 0.
    };

    /// By index and up to a fixed count, since handlers add to the lists.
    template <class... Args>
    static void run(const EntityList& list, std::size_t count, void (Entity::*handler)(const Args&...),
                    const Args&... args) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!list[i]->ended_) (list[i]->*handler)(args...);
        }
    }

    static int type_index(const Entity& entity) { return entity.type_->index; }
    EntityList& listed(Event event) { return by_event_[static_cast<int>(event)]; }
    const SpriteInfo& mask_of(const Entity& entity) const;
    const std::vector<Family*>& families_of(const Entity& entity);
    void enrol(Entity& entity);
    void end(Entity& entity);
    void strike_off(Entity& entity);
    Box pinned_area_of(const Entity& entity) const;
    /// Out of the spatial index if it is pinned, else out of the lists of the loose.
    void strike_off_placed(Entity& entity);
    void strike_off_loose(Entity& entity);
    void count_down_alarms();
    std::optional<Shape> moving_shape_of(const Entity& entity) const;
    void gather_contacts(const Entity& entity, const Shape& shape);
    void collide(Entity& entity);

    const SpriteStore& sprites_;
    std::uint64_t frame_ = 0;
    std::uint32_t last_serial_ = 0;

    std::vector<std::unique_ptr<Entity>> slots_;
    std::vector<std::uint32_t> free_slots_;
    EntityList all_;
    EntityList loose_;
    EntityList loose_solids_;
    EntityList with_alarms_;
    EntityList colliders_;
    std::array<EntityList, static_cast<int>(Event::count)> by_event_;
    std::vector<Entity*> ended_;
    SpatialIndex index_;

    std::vector<std::unique_ptr<Family>> families_;  ///< By the index of the key; made when first asked for.
    std::vector<std::optional<std::vector<Family*>>> families_by_type_;

    // Scratch space, kept to spare the allocations.
    std::vector<Contact> contacts_;
    EntityList wrapped_;
    std::vector<std::pair<Entity*, Alarm*>> due_;
};

inline bool Scene::Family::has(const Entity& entity) const {
    const auto type = static_cast<std::size_t>(type_index(entity));
    return type < has_type.size() && has_type[type];
}

}  // namespace vyx
