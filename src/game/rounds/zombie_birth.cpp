// What a new zombie decides about itself: its kind, speed, health and clothes.

#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/session.hpp"
#include "game/multiplayer/zombie_sync.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/blocks.hpp"
#include "game/world/jump_pad.hpp"

namespace vyx {
namespace {

// Builds a new zombie in on_create: it rolls a kind for the round, shifts the zombie aside, works
// out its health, clothes and rarity, and then puts it into play. The order matters, because the
// look settles which form supplies speed and health, and rarity multiplies what was rolled before
// it. The round and the number of allies come from global(). The count of fat zombies is kept on
// obj_level_counter, where a birth raises it and leave_wave lowers it.
constexpr double first_bleed = 5;
constexpr double thinks_before_moving_nearer = 500;

/// Fat zombies are rationed until they come as freely as any other.
bool fat_zombie_allowed(int level, int bots) {
    const auto* counter = find<obj_level_counter>();
    // Round 20 without allies gives 20 / 15 = 1.33, so a ration of 1. The count is compared before
    // the new zombie is added to it, so a fat one can still be born while one is counted.
    const int ration = std::max(round_even((level + bots) / 15.0), 1);
    return level >= 35 || (level + bots >= 15 && (!counter || counter->fatsos <= ration));
}

/// The kinds that this round can bring. Each ally brings most of them on a round earlier.
std::vector<ZombieKind> kinds_on_offer() {
    const int level = global().level;
    const int bots = global().bots;
    // The civilian goes in unconditionally, so roll_kind never picks from an empty list. The order
    // sets the odds: the first kind is favoured and the last one pushed comes up least.
    std::vector kinds{ZombieKind::civil};
    if (level + bots >= 8) kinds.push_back(ZombieKind::runner);
    if (fat_zombie_allowed(level, bots)) kinds.push_back(ZombieKind::fat);
    if (level + bots >= 20) kinds.push_back(ZombieKind::mummy);
    if (level >= header_round) kinds.push_back(ZombieKind::header);
    if (level + bots >= 30) kinds.push_back(ZombieKind::swat);
    if (level + bots >= 35) kinds.push_back(ZombieKind::rover);
    return kinds;
}

bool in_fixed_round(int level) {
    return global().level == level && !in_challenge();
}

ZombieKind roll_kind() {
    if (in_fixed_round(doctor_round)) return ZombieKind::doctor;
    if (in_fixed_round(header_round) || in_fixed_round(jumping_heads_round)) return ZombieKind::header;
    const std::vector<ZombieKind> kinds = kinds_on_offer();
    return kinds[pick_favouring_first(static_cast<int>(kinds.size()))];
}

/// The walking header's form, or the jumping head's once it has lost its body.
const Form& form_of(const ZombieBody& zombie) {
    const ZombieKindInfo& kind = kind_info(zombie.type);
    return kind.as_head && !zombie.is_walking_header() ? *kind.as_head : kind.form;
}

}  // namespace

void obj_zombie::on_create() {
    const double delta = scr_delta_time();
    // A hundredth of the money held at birth: with 2500 in hand each touch costs 25, however the
    // sum changes later.
    doctake = global().money() / 100;
    doctake2 = global().money2() / 100;
    alarmi5 = thinks_before_moving_nearer * delta;
    send_counter = round_even(random_real(40));
    if (!is_joiner()) ++global().active_zombieamount;

    // Kind and look come first, because health and clothes are read from them. Rarity follows
    // dress, which would otherwise dye over its white.
    choose_kind();
    const int first_frame = step_aside();
    roll_health();
    dress();
    roll_rarity();
    // Comes after rarity, so the factors multiply: 40 health becomes 120 for a rare zombie and
    // then 168. It must precede enter_play, which records hp as start_hp.
    if (in_multiplayer()) hp = round_even(hp * 1.4);
    enter_play(first_frame);

    roaming.set(first_roam * delta);
    bleeding.set(first_bleed * delta);
    stray_check.set(first_stray_check * delta);
    measuring.set(first_measure * delta);
    targeting.set(first_target * delta);
    thinking.set(1);
}

void obj_zombie::enter_play(int first_frame) {
    image_index = first_frame;
    start_hp = hp;
    last_send = {.y = y, .hp = hp, .headless = headless, .frozen = frozen, .sprite = sprite_index};
    take_zombie_slot(*this);
    on_collision(&obj_zombie::bounce_off);
    on_collision<obj_solid_parent>(&obj_zombie::land);
}

// Zombies that enter together must not walk as one picture.
int obj_zombie::step_aside() {
    const int stagger = random_int(3, 6);
    if (place_free(x - stagger, y)) {
        x -= stagger;
    } else {
        trace("PLACE WAS NOT FREE!");
    }
    // Returned even when there was no room to move, so the first animation frame still varies.
    return stagger;
}

void obj_zombie::choose_kind() {
    type = roll_kind();
    uniikki = one_in(25);
    // False only in round 25 outside a challenge. It runs before form_of, which asks whether a
    // header still has its body.
    choose_look(!in_fixed_round(header_round));
    speedi = roll_speed(form_of(*this).speed, global().level);

    if (auto* counter = find<obj_level_counter>(); counter && type == ZombieKind::fat) ++counter->fatsos;
    if (type == ZombieKind::doctor) {
        dir = Side::right;
        greet_doctor();
    }
}

void obj_zombie::roll_health() {
    const int level = global().level;
    const int bots = global().bots;
    leghp = base_health(level, bots) / 10;
    hp = health_of(form_of(*this).health, level, bots);
    if (on_easy()) hp -= hp / 4;
}

void obj_zombie::dress() {
    const Clothes clothes = kind_info(type).clothes;
    if (auto* spawner = find<obj_zombie_spawn>(); spawner && clothes != Clothes::uniform) {
        // Called before the test below, so a zombie that ignores the colours still uses up a turn.
        const auto taken = spawner->take_clothes();
        if (!uniikki && clothes != Clothes::untinted) {
            colori = clothes == Clothes::plain_torso ? Colour::white : taken.torso_color;
            pants = taken.pants_color;
        }
    }
    scr_zombie_clothing(*this);
}

void obj_zombie::roll_rarity() {
    if (!on_easy() && one_in(110)) make_rare();
    if (global().level == rare_round) make_rare();
}

void obj_zombie::make_rare() {
    rare = true;
    colori = pants = Colour::white;
    zombie_color = Colour::lime;
    hp *= 3;
    speedi *= 1.1;
    image_xscale = image_yscalee = 1.1;
}

}  // namespace vyx
