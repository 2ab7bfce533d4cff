// A dialog from any part of the game holds the whole fight still, and letting it go sets everything moving.
#include <map>
#include <set>

#include "game/allies/bot.hpp"
#include "game/core/dialog.hpp"
#include "game/player/ally.hpp"
#include "game/player/player.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "game/world/pickups.hpp"
#include "playtest/pilots.hpp"
#include "support/game_test.hpp"

namespace vyx {
namespace {

/// What may not change while the game stands still. Cash keeps spinning, and a gun's re-arm timer runs on and
/// may put its frozen animation back to the start, so only the fighters keep their frames.
struct Pose {
    Vec2 position;
    double hp = 0;
    double frame = 0;

    bool operator==(const Pose&) const = default;
};

/// Every thing of the fight that moves or counts down in play.
bool must_hold_still(const Entity& entity) {
    static const std::set<std::string_view> movers{
        "obj_player", "obj_handgun",    "obj_bot",      "obj_bot_weapon", "obj_zombie",
        "obj_bullet", "obj_grenade",    "obj_meat",     "obj_money",      "obj_pickup_powerup",
        "obj_turret", "obj_bloodyhead", "obj_landmine", "obj_barricade"};
    return movers.contains(entity.type_name());
}

bool in_sight(const Entity& entity) {
    const View& seen = view();
    return entity.x >= seen.x && entity.x < seen.x + seen.width && entity.y >= seen.y &&
           entity.y < seen.y + seen.height;
}

std::map<const Entity*, Pose> poses() {
    std::map<const Entity*, Pose> found;
    for (const Entity& entity : each<Entity>()) {
        if (!must_hold_still(entity)) continue;
        Pose& pose = found[&entity] = {.position = entity.position()};
        if (const auto* zombie = dynamic_cast<const obj_zombie*>(&entity)) {
            // Unseen, a zombie that is stuck at its start may still be moved on.
            if (!in_sight(entity)) {
                found.erase(&entity);
                continue;
            }
            pose.hp = zombie->hp;
            pose.frame = zombie->image_index;
        } else if (const auto* ally = dynamic_cast<const Ally*>(&entity)) {
            pose.hp = ally->hp;
            pose.frame = ally->image_index;
        }
    }
    return found;
}

TEST_F(GameTest, AMessageHoldsTheFightStillUntilItIsAnswered) {
    store("phones", "total", 3);
    start(map_city, GameMode::carnage, 3);
    set_invulnerable(true);
    skip_to_round(8);
    set_pilot(make_autopilot());
    ASSERT_TRUE(step_until(
        [] { return count_of<obj_zombie>() >= 4 && exists<obj_money>() && exists<obj_bullet>(); }, 4000));

    // The pilot fights on, and none of it gets through.
    scr_show_message("The dead can wait.");
    step();
    const auto before = poses();
    step(90);
    ASSERT_TRUE(dialog_open());
    const auto after = poses();
    set_pilot(nullptr);
    step();
    for (const auto& [entity, pose] : before) {
        const auto later = after.find(entity);
        ASSERT_NE(later, after.end()) << entity->type_name() << " ended while the game stood still";
        EXPECT_EQ(later->second, pose) << fmt::format(
            "{} at {}, {} with {} hp in frame {}, then at {}, {} with {} hp in frame {}", entity->type_name(),
            pose.position.x, pose.position.y, pose.hp, pose.frame, later->second.position.x,
            later->second.position.y, later->second.hp, later->second.frame);
    }
    // The spawner is no fighter: it may let a zombie in, which then stands still with the rest.
    for (const auto& [entity, pose] : after) {
        if (dynamic_cast<const obj_zombie*>(entity)) continue;
        EXPECT_TRUE(before.contains(entity)) << entity->type_name() << " was made while the game stood still";
    }

    click(view().centre() + Vec2{0, 65});
    step(30);
    EXPECT_FALSE(dialog_open());
    const auto moving = poses();
    int moved = 0;
    for (const obj_zombie& zombie : each<obj_zombie>()) {
        const auto was = before.find(&zombie);
        const auto now = moving.find(&zombie);
        if (was != before.end() && now != moving.end() && was->second.position != now->second.position)
            ++moved;
    }
    EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace vyx
