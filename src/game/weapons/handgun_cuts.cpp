// What player 1's katana and chainsaw do to the zombies that they touch.

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/local_player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/damage.hpp"
#include "game/weapons/handgun.hpp"

namespace vyx {

namespace {

constexpr double saw_damage = 0.6;  ///< For each frame of contact, at 30 frames a second.

constexpr int hack_n_slash_kills = 53;
constexpr int massacre_saw_kills = 25;
constexpr int massacre_axe_kills = 15;

}  // namespace

void obj_handgun::cut_look_alike(obj_ghost_zombie& zombie) {
    if (cut_reaches(zombie)) show_cut(zombie);
}

double obj_handgun::contact_damage(const obj_zombie& zombie) const {
    double damage = skill_cut_damage();
    if (sawing()) {
        damage += scr_delta_ext(saw_damage);
        damage += zombie.is_walking_header() ? global().temp_grip : damage_bonus_against(zombie);
    }
    if (scr_use_perk(Perk::steroids)) damage += scr_delta_ext(melee::steroids_damage);
    if (weapon == Weapon::m32) damage += scr_delta_ext(melee::m32_damage);
    return damage;
}

/// Player 1's kills count for the roster, the voice and the melee trophies.
void obj_handgun::on_melee_kill(obj_zombie& zombie) {
    credit_roster_kill(zombie, global().mp_id);
    if (weapon.base() == Weapon::chainsaw) {
        if (one_in(8))
            scr_player_talk_choose(one_of({snd_voice_chainsaw_kill1, snd_voice_chainsaw_kill2}),
                                   remark_delay);
        ++saw_kills;
    } else if (is_katana_sprite(sprite_index)) {
        ++axe_kills;
    }
    check_melee_trophies();
}

void obj_handgun::check_melee_trophies() const {
    if (axe_kills >= hack_n_slash_kills) award_trophy(Trophy::hack_n_slash);
    if (saw_kills >= massacre_saw_kills && axe_kills >= massacre_axe_kills) award_trophy(Trophy::massacre);
}

}  // namespace vyx
