/*
 * Runs a pickup from its drop to its effect. Creation snaps it to the grid and hides it, then two
 * alarms judge its place and make it ready, which leaves the caller time to set its kind, sprite
 * and flags after `create` returns. From then on each step either finds a player in reach, and
 * sets the alarm that grants the effect, or ages the pickup until it vanishes. `sprite_index`
 * selects the family throughout, and the frame or `ala` the kind within it.
 */
#include "game/world/pickups.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/haptics.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/player/local_player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/rewards.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {
namespace {

constexpr double grid = 32;
constexpr double left_margin = 380;
constexpr double right_margin = 200;
constexpr double reach = 20;
constexpr double blinking_spin = 180;  ///< Six seconds' worth, half of its life.
constexpr int cash_bonus = 100;

/// The frames of `spr_prize`, by kind.
constexpr std::array<int, power_up_count> power_up_frames{9, 6, 0, 3, 5, 1};

/// What frame 0 of `spr_upgrade_powerups` stands for; the others follow.
constexpr int first_upgrade = static_cast<int>(BulletUpgrade::dragon_breath);
constexpr int last_upgrade = static_cast<int>(BulletUpgrade::alien);

// Allies who are down are passed over, so healing does not get them up.
template <class Kind>
void heal_standing() {
    for (Kind& ally : each<Kind>()) {
        if (ally.standing()) ally.hp = full_hp;
    }
}

void apply(PowerUp kind) {
    switch (kind) {
        case PowerUp::max_ammo:
            scr_max_ammo();
            scr_player_talk_choose(snd_voice_ammo, remark_delay);
            break;
        case PowerUp::cash: scr_add_money(cash_bonus); break;
        case PowerUp::healing:
            heal_standing<LocalPlayer>();
            heal_standing<obj_bot>();
            scr_player_talk_choose(one_of({snd_voice_heal1, snd_voice_heal2}), remark_delay);
            break;
        case PowerUp::damage:
            start_timed_power_up(kind);
            scr_player_talk_choose(snd_voice_damage, remark_delay);
            break;
        case PowerUp::adrenaline:
        case PowerUp::shield: start_timed_power_up(kind); break;
    }
}

void collect(Material material) {
    scr_player_talk(one_of({snd_voice_material1, snd_voice_material2, snd_voice_material3}), remark_delay);
    set_stock(material, stock(material) + 1);
}

void drop_icon(Vec2 at, SpriteId sprite, int frame) {
    auto& pickup = create<obj_pickup_powerup>(at);
    // Replaces the `spr_prize` set by `on_create`, which is what keeps `is_power_up` false for
    // upgrades and materials.
    pickup.sprite_index = sprite;
    pickup.image_index = frame;
}

}  // namespace

void Blink::advance(double amount) {
    counted += amount;
    if (below(counted, 10)) return;
    // The excess is dropped, not carried over: two amounts of 7 make 14, switch once and start
    // again from 0.
    counted = 0;
    hidden = !hidden;
}

void obj_pickup_powerup::on_create() {
    sprite_index = spr_prize;
    image_speed = 0;
    depth = depths::pickup;
    visible = false;
    send = is_host();
    // Snaps to the nearest multiple of 32: an x of 110 is 3.44 cells, rounds to 3 and becomes 96.
    move_to({round_even(x / grid) * grid, round_even(y / grid) * grid});
    placing.set(1);
}

bool obj_pickup_powerup::is_power_up() const {
    return sprite_index == spr_prize;
}

bool obj_pickup_powerup::is_misplaced() const {
    // Bullet upgrades are exempt from crowding, but not from the walls and margins below.
    const bool crowded =
        sprite_index != spr_upgrade_powerups && at_point<obj_pickup_powerup>(position(), this);
    // In a room 2000 wide, x has to lie from 380 to 1800.
    return crowded || x < left_margin || x > room().width - right_margin || solid_at(position());
}

void obj_pickup_powerup::check_place() {
    if (!inventory_item && is_misplaced()) {
        destroy();
    } else {
        readying.set(3);
    }
}

void obj_pickup_powerup::become_ready() {
    if (is_power_up()) {
        // A power-up whose kind was never set has no frame to show and nothing to grant. Ending it
        // here lets `grant` read `ala` without a test.
        if (!ala) return destroy();
        image_index = power_up_frames.at(static_cast<std::size_t>(*ala));
        if (send) announce(wire::PowerupDrop{.kind = *ala, .x = x, .y = y});
        // The host makes one for everybody, this machine included.
        if (send && is_joiner()) return destroy();
    }
    can_be_taken = true;
    visible = true;
}

void obj_pickup_powerup::on_step() {
    if (can_be_taken && is_reached()) {
        scr_vibration(Haptic::knock);
        play_click();
        granting.set(1);
    } else if (!scr_check_pause()) {
        // Also runs before the pickup is ready, so its life counts from creation. The pause stops
        // only the aging.
        age();
    }
}

/// A remote player takes a power-up for everybody; upgrades and materials are each machine's own.
bool obj_pickup_powerup::is_reached() const {
    const auto reaches = [this](const Ally& ally) { return ally.standing() && distance_to(ally) < reach; };
    for (const LocalPlayer& player : each<LocalPlayer>()) {
        if (reaches(player)) return true;
    }
    const auto* remote = nearest<obj_ghost_player>(position());
    return is_power_up() && remote && reaches(*remote);
}

void obj_pickup_powerup::age() {
    const double factor = scr_delta_time();
    scale += (swelling ? 0.1 : -0.1) * factor;
    // The direction turns only at the limits: the glow swells until it reaches 2, then shrinks
    // until it is back at 1.
    swelling = swelling ? below(scale, 2) : at_most(scale, 1);
    spin += factor;
    if (above(spin, blinking_spin)) blink.advance(factor);
    // At a factor of 1, a life of 36 lasts 360 steps. Spin grows by 1 a step, so the blinking
    // starts at step 180, with life at 18.
    life -= 0.1 * factor;
    if (at_most(life, 0)) destroy();
}

void obj_pickup_powerup::grant() {
    const int frame = floor_int(image_index);
    if (is_power_up()) {
        apply(*ala);
    } else if (sprite_index == spr_craft_materials) {
        collect(static_cast<Material>(frame));
    } else if (auto* game = find<obj_level_counter>()) {
        // Undoes the subtraction in `drop_bullet_upgrade`: frame 0 is the first upgrade.
        game->powerup0 = static_cast<BulletUpgrade>(first_upgrade + frame);
    }
    show_prize(sprite_index, frame);
    destroy();
}

void obj_pickup_powerup::on_draw() {
    draw_pickup_glow(*this, scale, spin, 1);
    // Life stays above 1 until about the last ten steps, so the icon fades only then. The glow is
    // drawn even while the icon blinks off.
    if (!blink.hidden) draw_sprite(sprite_index, image_index, x, y, {.angle = spin, .alpha = life});
}

obj_pickup_powerup& drop_power_up(Vec2 at, PowerUp kind) {
    auto& pickup = create<obj_pickup_powerup>(at);
    // Setting the kind after creation is early enough, since `become_ready` first reads it some
    // frames later.
    pickup.ala = kind;
    return pickup;
}

obj_pickup_powerup& place_power_up(Vec2 at, PowerUp kind) {
    auto& pickup = drop_power_up(at, kind);
    pickup.inventory_item = true;
    return pickup;
}

void drop_bullet_upgrade(Vec2 at, bool may_repeat) {
    int upgrade = 0;
    // Draws again until the upgrade differs from the one in force, which can end only while the
    // range holds at least two.
    do {
        upgrade = random_int(first_upgrade, last_upgrade);
    } while (!may_repeat && static_cast<BulletUpgrade>(upgrade) == bullet_upgrade());
    drop_icon(at, spr_upgrade_powerups, upgrade - first_upgrade);
}

void drop_material(Vec2 at, Material material) {
    drop_icon(at, spr_craft_materials, static_cast<int>(material));
}

}  // namespace vyx
