/*
 * Answers questions about the multiplayer state by looking up the lobby and the session each time,
 * so nothing is cached here.
 */
#include "game/multiplayer/session.hpp"

#include "engine/scene/queries.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/lobby.hpp"

namespace vyx {

namespace {

// False for both roles without a session, so not being host does not make a joiner.
bool has_role(Role role) {
    const Session* session = find<Session>();
    return session && session->role == role;
}

}  // namespace

bool in_multiplayer() {
    return exists<obj_mp_lobby>() || exists<Session>();
}

bool is_host() {
    return has_role(Role::host);
}

bool is_joiner() {
    return has_role(Role::joiner);
}

bool host_is_lost() {
    const Session* session = find<Session>();
    return session && session->reconnecting();
}

void announce(wire::MessageRef message) {
    if (Session* session = find<Session>()) session->send(message);
}

}  // namespace vyx
