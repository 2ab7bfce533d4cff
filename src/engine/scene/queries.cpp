/*
 * Answers which entities lie at or near something, and how far off. A mask becomes a box or a
 * shape, `touches` tests that against another shape, and `Best` picks one winner from the
 * candidates that a family or the spatial index offers. The free functions at the end put their
 * questions to the one scene of `runtime()`. Ended entities stay listed until the scene's sweep,
 * so code that walks a member list itself must skip them.
 */
#include "engine/scene/queries.hpp"

#include <limits>

#include "engine/math/numbers.hpp"
#include "engine/runtime.hpp"

namespace vyx {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

Scene& scene() {
    return runtime().scene;
}

/// The entity with the least score among those offered; of two equal ones, the older.
struct Best {
    Entity* entity = nullptr;
    double score = infinity;

    // Candidates may come in any order and more than once. With the default score of 0, age alone
    // decides.
    void offer(Entity& candidate, double candidate_score = 0) {
        const bool older = entity && candidate.id().serial < entity->id().serial;
        if (candidate_score < score || (candidate_score == score && older))
            *this = {&candidate, candidate_score};
    }
};

/// The member at the least `distance` from a box. Pinned members are searched for in widening squares.
template <class Distance>
Best closest(const FamilyKey& key, const Box& from, const Entity* except, Distance distance) {
    /// So few pinned members are quicker to look at one by one.
    constexpr std::size_t few = 64;
    constexpr double first_reach = 64;
    const Scene::Family& family = scene().family(key);
    Best best;
    const auto consider = [&](Entity& entity) {
        if (&entity != except) best.offer(entity, distance(entity));
    };
    if (family.members.size() > family.loose.size() + few) {
        for (double reach = first_reach; reach < SpatialIndex::period / 4; reach *= 2) {
            scene().visit_near(family, from.grown(reach), consider);
            // The grown box holds everything nearer than `reach`, but its corners stick out
            // farther. At reach 64 a find 90 away in a corner is not final, since one 70 away
            // straight to the side is still outside; the next round, at 128, settles it.
            if (best.score < reach) return best;
        }
    }
    for (Entity* entity : family.members) {
        if (!entity->ended()) consider(*entity);
    }
    return best;
}

}  // namespace

const SpriteInfo& Scene::mask_of(const Entity& entity) const {
    return sprites_.info(entity.mask_index != SpriteId::none ? entity.mask_index : entity.sprite_index);
}

// An entity without a mask still gets an empty box at its position, so distances to it can be
// measured.
Box Scene::box_of(const Entity& entity, Vec2 at) const {
    const Box box = mask_of(entity).box.scaled(entity.image_xscale, entity.image_yscale);
    if (box.empty()) return Box{}.moved(at);
    return entity.image_angle == 0 ? box.moved(at) : Shape(box, entity.image_angle, at).bounds();
}

std::optional<Shape> Scene::shape_of(const Entity& entity, Vec2 at) const {
    const SpriteInfo& mask = mask_of(entity);
    const Box box = mask.box.scaled(entity.image_xscale, entity.image_yscale);
    if (box.empty()) return {};
    if (entity.image_angle == 0) return Shape(box.moved(at));
    const Shape turned_box(box, entity.image_angle, at);
    // Unless the mask is `rotated`, a turned one counts as the upright box around it: 10 by 10
    // turned by an eighth of a circle tests as about 14 by 14.
    return mask.shape == MaskShape::rotated ? turned_box : Shape(turned_box.bounds());
}

bool Scene::touches(const Shape& shape, const Entity& entity) const {
    const Box box = box_of(entity, entity.position());
    // The test for an empty box also ensures that `shape_of` below has a value, as it gives none
    // for an empty mask.
    if (!shape.bounds().overlaps(box) || box.empty()) return false;
    if (shape.is_upright_box() && entity.image_angle == 0) return true;
    return shape.overlaps(*shape_of(entity, entity.position()));
}

Entity* Scene::oldest_touching(const FamilyKey& key, const Shape& shape, const Entity* except) {
    Best best;
    visit_near(family(key), shape.bounds(), [&](Entity& entity) {
        if (&entity != except && touches(shape, entity)) best.offer(entity);
    });
    return best.entity;
}

bool Scene::touches_solid(const Shape& shape, const Entity* except) const {
    bool found = false;
    const auto test = [&](const Entity& entity) {
        found = found || (entity.solid_ && !entity.ended_ && &entity != except && touches(shape, entity));
    };
    // Pinned solids are found through the index and loose ones through `loose_solids_`, so both
    // must be asked.
    index_.visit(shape.bounds(), test);
    for (const Entity* entity : loose_solids_) test(*entity);
    return found;
}

// Infinity when the family has no other live member, as `Best` starts from that score.
double Entity::distance_to_any(const FamilyKey& family) const {
    const Box mine = box();
    return closest(family, mine, this,
                   [&](const Entity& other) { return distance_between(mine, other.box()); })
        .score;
}

Entity& create(const EntityType& type, Vec2 at) {
    return scene().create(type, at);
}
bool solid_at(Vec2 point) {
    return scene().touches_solid(Shape::point(point), nullptr);
}

namespace detail {

Entity* resolve(EntityId id) {
    return scene().resolve(id);
}
const std::vector<Entity*>& members(const FamilyKey& family) {
    return scene().family(family).members;
}
int live_count(const FamilyKey& family) {
    return scene().family(family).alive;
}

Entity* oldest(const FamilyKey& family) {
    // Members are in order of creation, so the first live one is the oldest.
    for (Entity* entity : members(family)) {
        if (!entity->ended()) return entity;
    }
    return nullptr;
}

Entity* nearest(const FamilyKey& family, Vec2 point, const Entity* except) {
    const auto distance = [point](const Entity& entity) {
        return distance_between(point, entity.position());
    };
    return closest(family, Box{}.moved(point), except, distance).entity;
}

Entity* furthest(const FamilyKey& family, Vec2 point) {
    Best best;
    for (Entity* entity : members(family)) {
        // The sign is turned so that the least score is the greatest distance.
        if (!entity->ended()) best.offer(*entity, -distance_between(point, entity->position()));
    }
    return best.entity;
}

Entity* at_point(const FamilyKey& family, Vec2 point, const Entity* except) {
    return scene().oldest_touching(family, Shape::point(point), except);
}

Entity* on_line(const FamilyKey& family, Vec2 from, Vec2 to, const Entity* except) {
    return scene().oldest_touching(family, Shape::line(from, to), except);
}

Entity* in_rectangle(const FamilyKey& family, const Box& area, const Entity* except) {
    const Box upright = Box::between(area.left, area.top, area.right, area.bottom);
    return scene().oldest_touching(family, Shape(upright), except);
}

Entity* in_circle(const FamilyKey& family, Vec2 centre, double radius, const Entity* except) {
    const Box point = Box{}.moved(centre);
    Best best;
    scene().visit_near(scene().family(family), point.grown(radius), [&](Entity& entity) {
        const Box box = entity.box();
        // Measured to the upright box, not the turned mask, and a box exactly `radius` away is
        // left out. The grown square only narrows the search: with radius 10, a box whose nearest
        // corner is 8 across and 8 down is inside it but 11.3 away.
        if (&entity != except && !box.empty() && distance_between(point, box) < radius) best.offer(entity);
    });
    return best.entity;
}

}  // namespace detail
}  // namespace vyx
