#pragma once

#include "game/rounds/hud/banners.hpp"
#include "game/rounds/hud/death_text.hpp"
#include "game/rounds/hud/multiplayer_overlay.hpp"
#include "game/rounds/hud/panels.hpp"
#include "game/rounds/hud/tints.hpp"

namespace vyx {

class obj_level_counter;

/// All that is drawn over a game, layer by layer. It is painted into each view, and moves once a frame.
class Hud {
public:
    explicit Hud(obj_level_counter& owner) : tints(owner), panels(owner), state(owner) {}

    /// The fades that run at the frame rate, paused or not.
    void step();
    void draw();

    Tints tints;
    Panels panels;
    RoundBanner round_banner;
    RankBanner rank_banner;
    NewGunBanner new_gun_banner;
    TrophyBanner trophy_banner;
    InfoLine info_line;
    ChallengeTexts challenge;
    DeathText death_text;

private:
    void advance_before_drawing();
    void paint();
    void advance_after_drawing();

    obj_level_counter& state;
    MultiplayerOverlay multiplayer;
};

}  // namespace vyx
