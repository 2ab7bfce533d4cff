#pragma once

#include <string_view>

#include "engine/assets/ids.hpp"
#include "game/weapons/weapon_code.hpp"

namespace vyx {

/// When a purchase adds to the reserve that is left, and does not replace it.
enum class TopUp { never, unless_upgraded, always };

/// One row of the walls' price list.
struct WallOffer {
    Weapon weapon = Weapon::none;
    std::string_view name;    ///< In the prompt.
    std::string_view banner;  ///< After the sale; the name, if empty.
    int price = 0;
    int goodnes = 0;
    SpriteId sign = SpriteId::none;
    double sign_speed = 0.5;

    int reserve = 0;
    int magazine = 0;
    TopUp top_up = TopUp::never;
    bool refill_arms = true;        ///< Refilling an upgraded copy lets it fire at once.
    SoundId voice = SoundId::none;  ///< Said at every sale, in place of the occasional remark.

    double return_frames = 100;  ///< How long a fixed buy stays away after a sale.
    bool return_scaled = false;  ///< That time is the same at every frame rate.
};

}  // namespace vyx
