#pragma once

#include <array>
#include <string>

#include "engine/assets/ids.hpp"
#include "engine/gfx/colour.hpp"

namespace vyx {

enum class SleeveLength { none = 0, short_sleeves = 1, long_sleeves = 2 };

struct Sleeves {
    Colour colour = Colour::black;
    SleeveLength length = SleeveLength::none;
};

/// What a survivor wears.
struct Outfit {
    int hair = 0;                  ///< A frame of the hair sheet; 0 is none.
    int torso = 0;                 ///< A frame of the torso sheet; 0 is none.
    Colour pants = Colour::black;  ///< Black leaves them undyed.
    Sleeves sleeves;               ///< Those of the torso.
    int headset = 0;               ///< A bot's number: it wears its own for want of a hair item.
};

inline constexpr int pants_palette_size = 16;

/// A colour of the pants palette; black for an index outside it.
Colour pants_colour(int index);

/// The sleeves of a torso item, from `torso.ini`.
Sleeves sleeves_of(int torso);
/// Both last until the program ends.
void set_sleeve_colour(int torso, Colour colour);
void set_sleeve_length(int torso, SleeveLength length);

/// Player 1's clothes, from the profile.
Outfit player_outfit();

/// The clothes and the name of bot 1, 2 or 3, from the profile. Player 2 takes bot 1's.
Outfit bot_outfit(int number);
std::string bot_name(int number);

/// Writes `torso.ini` anew. Once a run of the program.
void scr_torso_ini();

/// The overlay that paints sleeves of that length onto a gun or a body, or `sprite` itself if it has none.
SpriteId scr_sleeves_init(SpriteId sprite, SleeveLength length);

}  // namespace vyx
