#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

namespace wire {
class MessageRef;
}

enum class Role { host, joiner };

/// This machine's link to the other players. There is at most one.
class Session : public Entity {
public:
    const Role role;

    /// From the host to every joiner, or from a joiner to the host.
    virtual void send(wire::MessageRef message) = 0;

    /// Whether a joiner has not heard from the host for so long that play is held up.
    virtual bool reconnecting() const { return false; }

protected:
    explicit Session(Role session_role) : role(session_role) {}
};

/// From the moment the lobby is entered until it is left, games included.
bool in_multiplayer();

bool is_host();

/// A joiner simulates no zombies: it shows the host's.
bool is_joiner();

/// On a joiner, while its session is `reconnecting`.
bool host_is_lost();

}  // namespace vyx
