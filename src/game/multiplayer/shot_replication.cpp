// Other players' shots. On the host they become real ones, which announce themselves to the joiners in turn.

#include "engine/engine.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/bullet_memory.hpp"
#include "game/multiplayer/ghost_shots.hpp"
#include "game/multiplayer/receivers.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"

namespace vyx {
namespace {

constexpr double coordinate_step = wire::Coarse::step;
constexpr double flame_speed = 13;
constexpr double joiners_dom_damage = 500;

// The common start of the replicated shots: place, direction, owner and whether it is real. Speed,
// damage and the like are left to the caller.
template <class Projectile>
Projectile& fire(const wire::Shot& shot) {
    auto& projectile = create<Projectile>(shot.x, shot.y);
    projectile.set_direction(shot.direction);
    projectile.mp_id = shot.owner;
    projectile.shooter = is_host() ? Shooter::replayed : Shooter::look_alike;
    // A replayed shot on the host starts as unsent, because it still has to announce itself to the
    // joiners. A look-alike counts as sent from the start.
    projectile.sent = !is_host();
    return projectile;
}

/// From the message, or else from the memory of its owner's last bullet.
BulletRecord record_of(const wire::BulletShot& message) {
    // A reference, so that the assignment below updates the owner's memory. A bullet that comes
    // without properties gets those of the last one remembered.
    BulletRecord& last = received_bullets(message.shot.owner).last;
    if (!message.properties) return last;
    const wire::BulletProperties& sent = *message.properties;
    const BulletRecord record{.kind = sent.kind.as<BulletKind>(),
                              .damage = sent.damage,
                              .pierce = sent.pierce,
                              .bounce = sent.bounce,
                              .upgraded = sent.upgraded,
                              .weapon = WeaponCode::from_number(sent.weapon).value_or(WeaponCode{})};
    // A bullet that is not worth remembering still flies with its own properties, but the next one
    // without any falls back on an earlier bullet.
    if (is_worth_remembering(sent.damage)) last = record;
    return record;
}

// The kind is compared by its order in `BulletKind`, so reordering that enum changes which kinds
// are added. One past the limit is dropped, while pierce, bounce, upgrade and weapon are still
// set.
void shape(BulletBody& bullet, const BulletRecord& record, BulletKind last_kind_shown) {
    if (record.kind <= last_kind_shown) bullet.kinds.add(record.kind);
    bullet.own_hp = record.pierce;
    bullet.bounce_hp = record.bounce;
    bullet.mp_upgrade = record.upgraded;
    bullet.wpn = record.weapon;
}

void take(const wire::BulletShot& message) {
    const BulletRecord record = record_of(message);
    // A joiner's look-alike is given no damage; the host's real bullet gets it below.
    if (!is_host()) return shape(fire<obj_ghost_bullet>(message.shot), record, BulletKind::alien);
    auto& bullet = fire<obj_bullet>(message.shot);
    shape(bullet, record, BulletKind::freezer);
    bullet.damage = record.damage;
    bullet.ori_dir = message.shot.direction;
}

void take(const wire::GrenadeShot& message) {
    auto& grenade = fire<obj_grenade>(message.shot);
    grenade.molo = message.molotov;
    grenade.set_speed(hand_grenade_speed);
}

template <class Round>
void launch(const wire::LauncherShot& message) {
    auto& round = fire<Round>(message.shot);
    round.mp_upgrade = message.upgraded;
    round.image_index = message.upgraded ? 1 : 0;
    round.set_speed(launcher_round_speed);
}

void take(const wire::LauncherShot& message) {
    is_host() ? launch<obj_grenade2>(message) : launch<obj_ghost_nade>(message);
}

void take(const wire::MeatShot& message) {
    if (is_host()) {
        fire<obj_meat>(message.shot).taken = true;
    } else {
        fire<obj_ghost_meat>(message.shot).taken = true;
    }
}

void take(const wire::BlastShot& message) {
    if (is_host()) {
        auto& explosive = fire<obj_grenade2>(message.shot);
        // A mine lies so low that its place may have been rounded into the floor, which would smother it.
        if (solid_at(explosive.position())) explosive.y -= coordinate_step;
        explosive.visible = false;
        explosive.detonate();
    } else {
        fire<obj_ghost_xplosion>(message.shot);
    }
}

void take(const wire::FlameShot& message) {
    auto& flame = fire<obj_flame>(message.shot);
    flame.floor_flame = message.floor_flame;
    flame.burn_for(shot_flame_life);
    // A floor flame is given no speed, as it burns where it lies.
    if (!message.floor_flame) flame.set_speed(flame_speed);
    // A joiner's flame stays plain, even if the message says upgraded.
    if (message.upgraded && is_host()) flame.upgrade_soon();
}

/// The host sends it back as its own, so that the shooter sees the flash too.
void take(const wire::BigGunFlash& /*message*/) {
    show_dom_flash();
    // A joiner only shows the flash. The damage is the host's to deal.
    if (!is_host()) return;
    damage_all_zombies(joiners_dom_damage);
    // The owner has to change: slot 2 fires with owner 2 and gets back owner 1, which
    // `take_unless_own` lets through. With owner 2 it would drop the message as its own.
    announce(wire::BigGunFlash{.sender = global().mp_id, .owner = global().mp_id});
}

void take(const wire::ShellFired& message) {
    auto& shell = create<obj_upgraded_shell>(message.x, message.y);
    shell.set_direction(message.direction);
    shell.mp_id = message.owner;
    shell.send = is_host();
}

// Our own shots are already in the world, so taking them again would double them. The owner is
// looked for in `shot` first, then in the message itself; a message with neither does nothing. The
// choice is made at compile time, so a new message type with either member needs a `take` above.
void take_unless_own(const auto& message) {
    if constexpr (requires { message.shot; }) {
        if (message.shot.owner != global().mp_id) take(message);
    } else if constexpr (requires { message.owner; }) {
        if (message.owner != global().mp_id) take(message);
    }
}

}  // namespace

void receive_shot(const wire::Message& message) {
    std::visit([](const auto& shot) { take_unless_own(shot); }, message);
}

}  // namespace vyx
