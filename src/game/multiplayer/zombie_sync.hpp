#pragma once

namespace vyx {

class obj_zombie;

// The host's side of keeping the joiners' zombies in step. None of these does anything elsewhere.

/// Starts the regular updates. Player 1 calls it when created.
void start_zombie_sync();

/// Gives a new zombie its `my_mp_id`, if one is free, and marks it as yet to be announced.
void take_zombie_slot(obj_zombie& zombie);

enum class ZombieRecord { spawn, status, motion };

/// Sends one record, and notes in the zombie what was sent.
void scr_send_zombie(obj_zombie& zombie, ZombieRecord record);

/// Frees the zombie's number and announces its death; or says in the chat that it had none.
void scr_zombie_send_deathcall(const obj_zombie& zombie, bool exploded);

/// On a joiner that has asked for the whole world: its ghost zombies go without dying, since the host is
/// about to announce every zombie that lives, and those that died meanwhile would stand on for good.
void forget_ghost_zombies();

}  // namespace vyx
