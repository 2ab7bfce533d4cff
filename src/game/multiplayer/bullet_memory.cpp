/*
 * Holds two bullet memories per roster slot in one shared object, which a single assignment
 * resets.
 */
#include "game/multiplayer/bullet_memory.hpp"

#include <array>

#include "engine/system/shared.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/weapons/bullet.hpp"

namespace vyx {

namespace {

// The extra entry makes room for an owner number equal to the count of slots; `at` throws for
// anything beyond that.
struct BulletMemories {
    std::array<BulletMemory, roster_slots.size() + 1> announced;
    std::array<BulletMemory, roster_slots.size() + 1> received;
};

}  // namespace

bool is_worth_remembering(double sent_damage) {
    return sent_damage != device_damage;
}

BulletMemory& announced_bullets(int owner) {
    return shared<BulletMemories>().announced.at(owner);
}

BulletMemory& received_bullets(int owner) {
    return shared<BulletMemories>().received.at(owner);
}

void scr_set_mp_ammo() {
    shared<BulletMemories>() = {};
}

}  // namespace vyx
