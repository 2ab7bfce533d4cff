/*
 * Turns messages about other players' devices into ghosts on this machine. Each apply_item_sync
 * overload goes through one template, which finds the ghost by owner and item slot, then removes,
 * updates or creates it, and leaves what is special to the kind to a callback. A ghost gives its
 * item slot back when it is destroyed or the room ends, and an alarm removes it once its owner has
 * left the roster.
 */
#include "game/multiplayer/ghost_devices.hpp"

#include "engine/engine.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/item_slots.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/multiplayer/session.hpp"
#include "wire/messages.hpp"

namespace vyx {
namespace {

constexpr double owner_check_period = 30;

/// `update(ghost, is_new)` gives a ghost what the message says of its own kind.
template <class Ghost, class Message, class Update>
void apply(const Message& message, Update update) {
    const wire::Device& device = message.device;
    if (device.owner == global().mp_id) return;
    const Vec2 place{1.0 * message.x, 1.0 * message.y};

    for (Ghost& ghost : each<Ghost>()) {
        if (ghost.mp_id != device.owner || ghost.mp_slot != device.item_slot) continue;
        if (!device.exists) return ghost.destroy();
        ghost.move_to(place);
        ghost.moving = message.moving;
        update(ghost, false);
        return ghost.relay_soon();
    }
    // News that a device is gone needs no ghost made for it if there is none here.
    if (!device.exists) return;
    auto& ghost = create<Ghost>(place);
    ghost.mp_id = device.owner;
    ghost.mp_slot = device.item_slot;
    update(ghost, true);
    take_item_slot(ghost.mp_slot, ghost.mp_id);
}

}  // namespace

template <class Body>
void GhostDevice<Body>::on_create() {
    Body::on_create();
    // The first check waits for 60, later ones for 30. It must not run during creation, because
    // `apply` fills in mp_id only afterwards.
    owner_check.set(2 * owner_check_period);
}

template <class Body>
void GhostDevice<Body>::on_destroy() {
    release_item_slot(this->mp_slot);
    if (is_host()) this->announce_state(false);
}

template <class Body>
void GhostDevice<Body>::on_room_end() {
    // Nothing is announced here, unlike in on_destroy, so this step does not tell the joiners that
    // the device is gone.
    release_item_slot(this->mp_slot);
}

template <class Body>
std::optional<typename Body::Grip> GhostDevice<Body>::grip() const {
    for (const obj_ghost_player& owner : each<obj_ghost_player>()) {
        if (owner.my_id == this->mp_id)
            return typename Body::Grip{owner.position(), owner.image_xscale == 1 ? Side::right : Side::left};
    }
    return std::nullopt;
}

template <class Body>
std::string GhostDevice<Body>::label() const {
    return fmt::format("(P{})", this->mp_id);
}

template <class Body>
void GhostDevice<Body>::relay() {
    if (is_host()) this->announce_state(true);
}

template <class Body>
void GhostDevice<Body>::check_owner() {
    if (!roster()[this->mp_id].taken()) return this->destroy();
    owner_check.set(owner_check_period);
}

// These match the `extern template` lines in the header; a further kind of body needs a line in
// both places.
template class GhostDevice<TurretBody>;
template class GhostDevice<BarricadeBody>;
template class GhostDevice<LandmineBody>;

std::string obj_ghost_turret::label() const {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): it shows the turret's own label, not a ghost's
    return fmt::format("({}) {}", mp_id, TurretBody::label());
}

void apply_item_sync(const wire::TurretSync& message) {
    apply<obj_ghost_turret>(message, [&](obj_ghost_turret& ghost, bool is_new) {
        constexpr TurretKind kinds[] = {TurretKind::gun, TurretKind::plasma, TurretKind::plasma,
                                        TurretKind::rocket};
        // Levels count from 1: level 1 is the gun, 2 and 3 are both plasma, and 4 is the rocket.
        // The kind is settled once, when the ghost is made.
        if (is_new) ghost.my_lvl = kinds[message.level - 1];
        // `apply` sets this only on a ghost that it already had, so a new turret gets it here.
        ghost.moving = message.moving;
        ghost.bullets = message.bullets;
    });
}

void apply_item_sync(const wire::BarricadeSync& message) {
    apply<obj_ghost_barricade>(message, [&](obj_ghost_barricade& ghost, bool is_new) {
        ghost.explosive = message.type.as<wire::BarricadeKind>() == wire::BarricadeKind::explosive;
        ghost.spinner = message.trap_type.as<wire::TrapKind>() == wire::TrapKind::spinner;
        if (!is_new) ghost.image_index = message.frame;
    });
}

void apply_item_sync(const wire::LandmineSync& message) {
    apply<obj_ghost_landmine>(message, [&](obj_ghost_landmine& ghost, bool is_new) {
        if (is_new) {
            ghost.flamer = message.flamer;
        } else {
            ghost.flame_timer = message.flame_timer;
        }
    });
}

}  // namespace vyx
