/*
 * Creates the session entity for hosting or joining, and lets the lobby query or reset it without
 * holding a pointer. The session is looked up on each call, so these functions also work when
 * there is none.
 */
#include "game/multiplayer/net_session.hpp"

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/unlocks.hpp"
#include "game/multiplayer/host_session.hpp"
#include "game/multiplayer/joiner_session.hpp"
#include "game/player/outfit.hpp"
#include "game/weapons/customisation.hpp"

namespace vyx {

bool start_hosting(const SessionTarget& target) {
    if (target.transport == Transport::relay) {
        create<obj_mp_server>().host_through_relay(target);
        return true;
    }
    // The port is opened before the session is created, so a failure leaves no session behind. On
    // success the session takes over the socket.
    Socket listener = network().listen(net_settings().tcp_port, LanGuests::most_connections);
    if (!listener) {
        scr_show_message("Cannot create server");
        return false;
    }
    create<obj_mp_server>().host_on_lan(target, std::move(listener));
    return true;
}

void start_joining(const SessionTarget& target) {
    create<obj_mp_client>().join(target);
}

bool session_connecting() {
    const auto* session = find<LinkedSession>();
    return session && session->connecting();
}

void reset_session_after_game() {
    // Without a session this does nothing.
    if (auto* session = find<LinkedSession>()) session->reset_after_game();
}

// A snapshot of the profile, so later changes need a new call. Fields not named here, such as
// ready, vote and kills, keep their defaults.
RosterEntry own_roster_entry() {
    const Outfit outfit = player_outfit();
    return {.name = global().rank_name,
            .level = global().rank_level(),
            .hair = outfit.hair,
            .torso = outfit.torso,
            .pants = outfit.pants,
            .weapon = scr_fav_weapon(),
            .run_skill = skill_level(Skill::runner),
            .melee = skill_level(Skill::melee_fighter),
            .perk = global().perk_selected,
            .dual_guns = stock(Item::dual_pistols) > 0};
}

bool in_lobby_rooms() {
    return in_room(room_mp_lobby) || in_room(room_player);
}

}  // namespace vyx
