#pragma once

namespace vyx {

/// The numbers are stored in the profile and travel in packets.
enum class Perk {
    none = 0,
    more_is_better = 1,      ///< Four grenades instead of two.
    headshot = 2,            ///< A head shot takes one more hit point.
    grenade_juggernaut = 3,  ///< Blasts spare the players.
    golden_bullets = 4,      ///< Bullets pass through one more zombie.
    rewind = 5,              ///< One free revive a game.
    steroids = 6,            ///< More melee damage.
    xpl_bullets = 7,         ///< Severed heads explode.
    lumberjack = 8,          ///< Start with the chainsaw.
    regeneration = 9,        ///< One hit point back each round.
    meatman = 10,            ///< Ten more meat baits.
};

/// The profile has room for one perk more than the game sells.
inline constexpr int last_stored_perk = 11;

/// Whether the perk is worn in either slot.
bool scr_use_perk(Perk perk);

}  // namespace vyx
