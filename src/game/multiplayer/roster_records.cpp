/*
 * Converts between the roster and the messages that carry it. `join_request` describes the local
 * player, and `take_join_request` writes such a request into a roster entry; `roster_push` packs
 * every player slot, and `take_roster_push` unpacks them over the receiver's own. Both pairs share
 * `describe` and `take_description`, so a field added to one of these belongs in the other too. A
 * push leaves melee, perk, kills and money as the receiver has them.
 */
#include "game/multiplayer/roster_records.hpp"

#include "game/core/globals.hpp"
#include "game/multiplayer/net_session.hpp"

namespace vyx {
namespace {

// A join request and a roster push describe a player in the same words.

template <class Record>
Record describe(const RosterEntry& player) {
    Record record;
    record.name = player.name;
    record.level = player.level;
    record.hair = player.hair;
    record.torso = player.torso;
    record.weapon = player.weapon.number();
    record.pants = player.pants;
    record.run_skill = player.run_skill;
    record.dual_guns = player.dual_guns;
    return record;
}

void take_description(RosterEntry& player, const auto& record) {
    player.name = record.name;
    player.level = record.level;
    player.hair = record.hair;
    player.torso = record.torso;
    // A number that yields no weapon code gives the default one instead of an error.
    player.weapon = WeaponCode::from_number(record.weapon).value_or(WeaponCode{});
    player.pants = colour_from_number(record.pants);
    player.run_skill = record.run_skill;
    player.dual_guns = record.dual_guns;
}

}  // namespace

std::optional<int> joiner_slot_of(std::string_view name) {
    // Slot 1 is left out, so the host's name is not found here.
    for (const int slot : joiner_slots) {
        if (roster()[slot].name == name) return slot;
    }
    return std::nullopt;
}

std::optional<int> free_joiner_slot() {
    // A slot is free while it holds the free name, so an empty result means that joiners have
    // taken all three.
    return joiner_slot_of(wire::free_slot_name);
}

wire::JoinRequest join_request() {
    const RosterEntry player = own_roster_entry();
    auto request = describe<wire::JoinRequest>(player);
    request.version = mp_version;
    request.melee = player.melee;
    request.perk = player.perk;
    return request;
}

void take_join_request(RosterEntry& player, const wire::JoinRequest& request) {
    take_description(player, request);
    player.melee = request.melee;
    player.perk = static_cast<Perk>(request.perk.value);
}

wire::Roster roster_push() {
    wire::Roster push;
    for (const int slot : roster_slots) {
        const RosterEntry& player = roster()[slot];
        // Slots count from 1 and the array from 0: slot 3 goes into `players[2]`.
        auto& record = push.players[slot - 1] = describe<wire::RosterEntry>(player);
        record.ready = player.ready;
        record.vote = player.vote;
        record.paused = player.paused;
        record.slot = slot;
    }
    return push;
}

void take_roster_push(const wire::Roster& push) {
    for (const int slot : roster_slots) {
        const wire::RosterEntry& record = push.players[slot - 1];
        RosterEntry& player = roster()[slot];
        take_description(player, record);
        player.ready = record.ready;
        player.vote = record.vote;
        player.paused = record.paused;
        // If no slot holds our name, `mp_id` keeps its old value.
        if (player.name == global().rank_name) global().mp_id = slot;
    }
}

}  // namespace vyx
