/*
 * Ties the devices this machine's player carries and places to the prompt and to the peers.
 * Touching one puts an offer on the prompt, and a press switches `moving` and sets the sync alarm
 * to 1, so that the change is announced without waiting out the period. The first sync in a
 * multiplayer game claims an item slot, and later ones repeat the state under it until destruction
 * or the end of the room gives the slot up.
 */
#include "game/world/own_devices.hpp"

#include "engine/engine.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/item_slots.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/shot_announcement.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

constexpr double sync_period = 80;
constexpr double first_sync = 5;

/// Puts an offer on player 1's prompt. True when it is taken.
bool offer(const PlacedDevice& device, std::string_view text) {
    const auto* player = find<obj_player>();
    if (!player) return false;
    show_prompt(*player, text);
    return scr_use(device) != nullptr;
}

std::string_view moving_offer(const PlacedDevice& device) {
    return device.moving ? "#Click to place" : "#Click to move";
}

}  // namespace

bool offer_to_move(PlacedDevice& device, bool spot_valid) {
    if (!offer(device, moving_offer(device))) return false;
    // A device at rest is picked up wherever it is; a held one is put down only on a valid spot.
    // On a bad spot it stays in hand, yet the press still counts as a use.
    device.moving = !device.moving || !spot_valid;
    return true;
}

void repeat_offer_to_move(const PlacedDevice& device, bool spot_valid) {
    const auto* player = device.meeting<obj_player>();
    // While the device is held over a bad spot there is no placing to offer, so the prompt is left
    // alone.
    if (!player || (device.moving && !spot_valid)) return;
    // A wall buy gets the press before a device does, so it keeps the prompt too.
    if (!player->meeting<obj_weapon_parent>()) show_prompt(*player, moving_offer(device));
}

template <class Body>
void OwnDevice<Body>::sync() {
    // Returning before the alarm is set again ends the cycle for good in a single-player game.
    if (!in_multiplayer()) return;
    // Slot 0 means that none is held yet, so the claim happens on the first sync only.
    if (this->mp_slot == 0) {
        const auto slot = free_item_slot();
        if (!slot) {
            // The item goes back to its stock before the device goes. With `mp_slot` still 0,
            // `give_up_slot` then has nothing to release or announce.
            if (taken_from) set_stock(*taken_from, stock(*taken_from) + 1);
            return this->destroy();
        }
        this->mp_slot = *slot;
        take_item_slot(*slot, this->mp_id);
    }
    this->announce_state(true);
    sync_in(sync_period);
}

template <class Body>
void OwnDevice<Body>::give_up_slot() {
    if (this->mp_slot == 0) return;
    release_item_slot(this->mp_slot);
    this->announce_state(false);
}

// The member bodies are visible only here, so a new kind of body needs a line here as well as its
// `extern` line in the header, or it will not link.
template class OwnDevice<TurretBody>;
template class OwnDevice<BarricadeBody>;
template class OwnDevice<LandmineBody>;

void obj_turret::on_create() {
    TurretBody::on_create();
    sync_in(1);
    on_collision<obj_player>(&obj_turret::meet_player);
    on_collision(&obj_turret::crowd_out<obj_turret>);
    on_collision(&obj_turret::crowd_out<obj_barricade>);
}

void obj_turret::meet_player() {
    // The spot is tested first, so a turret held over a bad one makes no offer at all.
    if ((!moving || spot_valid) && offer_to_move(*this, spot_valid)) sync_in(1);
}

void obj_turret::on_draw() {
    TurretBody::on_draw();
    repeat_offer_to_move(*this, spot_valid);
}

void obj_barricade::on_create() {
    BarricadeBody::on_create();
    sync_in(first_sync);
    on_collision<obj_player>(&obj_barricade::meet_player);
    on_collision(&obj_barricade::crowd_out<obj_turret>);
    on_collision(&obj_barricade::crowd_out<obj_barricade>);
    on_collision(&obj_barricade::meet_look_alike);
}

void obj_barricade::on_spent() {
    if (explosive || spinner) create<obj_grenade>(position()).detonate();
}

void obj_barricade::meet_player() {
    if (offer_to_move(*this, spot_valid)) sync_in(1);
}

void obj_barricade::meet_look_alike(obj_ghost_zombie& zombie) {
    hold_off(zombie);
}

void obj_landmine::on_create() {
    LandmineBody::on_create();
    sync_in(first_sync);
    on_collision<obj_player>(&obj_landmine::meet_player);
}

void obj_landmine::on_spent() {
    obj_grenade2& blast = explode_at(position());
    blast.mp_id = mp_id;
    blast.shooter = Shooter::local_player;
    blast.rocket = true;
    // A joiner's blast is only a picture; the one that hurts goes off on the host.
    if (is_joiner()) announce(wire::BlastShot{.shot = shot_record(blast, position(), 0)});
    blast.sent = is_joiner();
}

std::optional<PlacedDevice::Grip> obj_landmine::grip() const {
    auto held = PlacedDevice::grip();
    // Only a grip that the base reports is moved to the player; an empty one stays empty.
    if (const auto* player = find<obj_player>(); held && player) held->at = player->position();
    return held;
}

void obj_landmine::meet_player() {
    // Nothing here sets `moving` again, so the first test shuts out a mine that has been dropped.
    if (!moving || !offer(*this, "Click to drop#landmine")) return;
    moving = false;
    sync_in(1);
}

}  // namespace vyx
