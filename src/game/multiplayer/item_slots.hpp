#pragma once

#include <optional>

namespace vyx {

// All players' devices share ten item slots, numbered from 1.

inline constexpr int item_slot_count = 10;

/// The lowest that is free.
std::optional<int> free_item_slot();

void take_item_slot(int slot, int owner);
void release_item_slot(int slot);

/// Frees them all.
void scr_init_mp_inventory();

}  // namespace vyx
