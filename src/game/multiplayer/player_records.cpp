/*
 * Turns the local player's state into records for the peers, and applies arriving records to the
 * roster and the ghost players. Sending rests on memory: `SentPosition` and `ChangeWatch` keep
 * what was last reported, so that a caller can ask whether a new record is due. On arrival
 * `scr_receive_players` hands each record to the `take` overload for its type. A record whose slot
 * has no ghost moves nobody, though a status still reaches the roster.
 */
#include "game/multiplayer/player_records.hpp"

#include <algorithm>
#include <utility>

#include "game/core/globals.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/receivers.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/player.hpp"
#include "game/weapons/handgun.hpp"

namespace vyx {
namespace {

constexpr double unreported_rise = 8;
constexpr double unreported_fall = 16;
/// What a status record can carry.
constexpr double most_money = wire::Tally::most;

/// By their numbers in a position record.
constexpr std::array walking_directions{Side::none, Side::right, Side::left};

void take(const wire::PlayerPosition& record) {
    if (auto* ghost = ghost_player(record.slot))
        ghost->take_position({record.x, 1.0 * record.y}, walking_directions.at(record.direction),
                             record.v_speed);
}

void take(const wire::PlayerGun& record) {
    if (auto* ghost = ghost_player(record.slot))
        ghost->take_gun(record.sprite.as<SpriteId>(), record.angle, record.image_speed);
}

void take(const wire::PlayerStatus& record) {
    RosterEntry& player = roster()[record.slot];
    player.money = record.money;
    // The host's roster keeps its own count of kills, which a joiner's record must not overwrite.
    if (is_joiner()) player.kills = record.kills;
    if (auto* ghost = ghost_player(record.slot)) {
        ghost->hp = record.health;
        ghost->talking = record.paused;
    }
}

}  // namespace

void scr_receive_players(const wire::Message& message) {
    for (const wire::PlayerRecord& record : std::get<wire::PlayerState>(message).records)
        std::visit([](const auto& part) { take(part); }, record);
}

// y grows downwards. With 100 sent, 91 is reported but 92 is not; on the way down 117 is, but 116
// is not.
bool strayed_vertically(double sent_y, double y) {
    return sent_y - y > unreported_rise || y - sent_y > unreported_fall;
}

bool SentPosition::outdated(const Ally& player, Side walking) const {
    return walking != last_sent_dir || strayed_vertically(sendy, player.y);
}

// Overwrites what `outdated` compares with, so a record that is made but not sent leaves the peers
// with an old position.
wire::PlayerPosition SentPosition::record(int slot, const Ally& player, Side walking) {
    last_sent_dir = walking;
    sendy = player.y;
    return {.slot = slot,
            .direction = std::ranges::find(walking_directions, walking) - walking_directions.begin(),
            .x = player.x,
            .y = player.y,
            .v_speed = player.v_speed};
}

bool ChangeWatch::changed(const obj_player& player) {
    const auto* gun = find<obj_handgun>();
    // Nothing is stored here, so a change of health while there is no gun shows up in the first
    // call that finds one.
    if (!gun) return false;
    const bool gun_changed =
        gun->visible && std::exchange(last_send_speed, gun->image_speed) != gun->image_speed;
    // The exchange has to stand left of the `||`: behind a true `gun_changed` it would be skipped,
    // and the next call would report the same health again. The first comparison is true, as no
    // health is stored yet.
    return std::exchange(last_sent_hp, player.hp) != player.hp || gun_changed;
}

bool own_player_paused() {
    return global().ask_question || chat_line_begun();
}

std::optional<wire::PlayerGun> own_gun_record() {
    const auto* gun = find<obj_handgun>();
    if (!gun) return std::nullopt;
    return wire::PlayerGun{.slot = global().mp_id,
                           .angle = gun->image_angle,
                           .sprite = {gun->pose().sprite},
                           .image_speed = gun->image_speed};
}

wire::PlayerStatus own_status_record(obj_player& player) {
    player.set_cash(std::min(player.cash(), most_money));
    return {.slot = global().mp_id,
            .health = player.hp,
            .paused = own_player_paused(),
            .money = player.cash(),
            .kills = roster()[global().mp_id].kills};
}

}  // namespace vyx
