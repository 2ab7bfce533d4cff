/*
 * Builds the looks and names of player 1 and the bots from the "clothing" section of the profile.
 * Player 1's keys stand bare (`torso`) while a bot's carry its number (`b2_torso`), and both go
 * through `stored_outfit`. The pants are passed in separately, because player 1's colour sits in
 * the globals and a bot's is stored as a palette index.
 */
#include "game/player/outfit.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"

namespace vyx {
namespace {

constexpr std::array<Colour, pants_palette_size> pants_palette{
    Colour::black,   Colour::green,  Colour::blue,      Colour::aqua,   Colour::red,    Colour::grey,
    Colour::fuchsia, Colour::lime,   Colour::dark_grey, Colour::maroon, Colour::yellow, Colour::white,
    Colour::silver,  Colour::purple, Colour::navy,      Colour::teal};

/// The hair and the torso whose keys in the profile begin with `prefix`.
Outfit stored_outfit(const std::string& prefix, Colour pants) {
    // Read ahead of the rest because the sleeves follow from it too; `headset` is not set here and
    // stays 0.
    const int torso = scr_ini_read_index("clothing", prefix + "torso", frame_count(spr_player_torso));
    return {.hair = scr_ini_read_index("clothing", prefix + "hair", frame_count(spr_hair)),
            .torso = torso,
            .pants = pants,
            .sleeves = sleeves_of(torso)};
}

}  // namespace

Colour pants_colour(int index) {
    return index >= 0 && index < pants_palette_size ? pants_palette[index] : Colour::black;
}

Outfit player_outfit() {
    return stored_outfit("", global().pants_color);
}

Outfit bot_outfit(int number) {
    const std::string prefix = fmt::format("b{}_", number);
    return stored_outfit(prefix, pants_colour(scr_ini_read_int("clothing", prefix + "ppants")));
}

std::string bot_name(int number) {
    return scr_ini_read_string("clothing", fmt::format("b{}_name", number), fmt::format("bot{}", number));
}

}  // namespace vyx
