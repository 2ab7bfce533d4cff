// How a bot is bitten, bleeds out, is revived, and revives others.

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/core/awards.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/player/player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/power_ups.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/meat.hpp"

namespace vyx {
namespace {

constexpr double reviving_reach = 25;
constexpr double revive_rate = 3;
constexpr double revive_per_hand_frame = 30;

}  // namespace

// A bite counts only if every guard lets it through. One that lands starts a rest on both sides,
// so neither another zombie nor the same one can take a second hp at once.
void obj_bot::suffer_bite(obj_zombie& zombie) {
    if (shield_is_up() || global().ask_question || exists<obj_meat>()) return;
    if (zombie.type == ZombieKind::doctor || !zombie.active || !zombie.canattack) return;
    if (down() || bite_guard.running()) return;
    bite_guard.set(attack_rest());
    zombie.rest_after_bite(attack_rest());
    scr_sound_play_3D(*this, snd_zombie_bite);
    --hp;
}

// Reviving others

void obj_bot::tend(Ally& patient) {
    reviving = true;
    dir = Side::none;
    // lie_dying() reads this flag on the patient and turns from bleeding to advance_revive().
    patient.revaa = true;
}

void obj_bot::scr_revive_player() {
    auto* player = find<obj_player>();
    reviving = false;
    if (player && player->down() && !player->died && standing() && d_to_player < reviving_reach)
        tend(*player);
}

// Being revived

void obj_bot::meet_bot(obj_bot& other) {
    if (standing() || other.down()) return;
    other.tend(*this);
    // Between bots, each call adds a flat 3, without the medic bonus that a player brings.
    reva += revive_rate;
}

void obj_bot::meet_player1(obj_player& player) {
    if (!player.attend_to(*this)) return;
    scr_player_talk(one_of({snd_voice_bot_revived1, snd_voice_bot_revived2, snd_voice_bot_revived3}),
                    remark_delay);
}

/// Once a revive has begun it bleeds no more, even if the reviver leaves.
void obj_bot::lie_dying() {
    if (revaa) {
        advance_revive();
        return;
    }
    // Summed as a share of the whole time, so the bot is destroyed when the shares reach 1. The
    // sum stands still during a question.
    if (!global().ask_question) bleed_out += scr_delta_ext(1) / bleed_out_frames;
    if (at_least(bleed_out, 1)) destroy();
}

void obj_bot::advance_revive() {
    for (LocalPlayer& player : each<LocalPlayer>()) {
        if (!player.reviving) continue;
        // All reviving players add to one sum: two with medic skills of 0 and 2 add 3 + 5 = 8 in
        // one call. The hand's image moves on by one for each 30, so a reva of 90 shows image 3.
        reva += revive_rate + player.skills.medic;
        player.reva_image = round_even(reva / revive_per_hand_frame);
    }
    if (below(reva, full_revive)) return;
    award_trophy(Trophy::medic);
    get_up();
    count_standing_allies();
}

}  // namespace vyx
