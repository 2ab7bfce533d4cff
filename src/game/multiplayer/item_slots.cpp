#include "game/multiplayer/item_slots.hpp"

#include <array>

#include "engine/system/shared.hpp"

namespace vyx {

namespace {

struct ItemSlots {
    /// The roster slot of each item slot's owner; 0 where it is free. Packets may name one slot past the
    /// last.
    std::array<int, item_slot_count + 2> mp_inventory_slot{};
};

}  // namespace

std::optional<int> free_item_slot() {
    for (int slot = 1; slot <= item_slot_count; ++slot) {
        if (shared<ItemSlots>().mp_inventory_slot[slot] == 0) return slot;
    }
    return std::nullopt;
}

void take_item_slot(int slot, int owner) {
    shared<ItemSlots>().mp_inventory_slot.at(slot) = owner;
}

void release_item_slot(int slot) {
    take_item_slot(slot, 0);
}

void scr_init_mp_inventory() {
    shared<ItemSlots>() = {};
}

}  // namespace vyx
