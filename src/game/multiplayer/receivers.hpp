#pragma once

#include "game/multiplayer/session.hpp"
#include "wire/packet.hpp"

namespace vyx {

/// The rooms in which a machine acts on a command.
enum class Rooms { none, lobby, game, all };

/// How the host and a joiner treat one command.
struct Route {
    wire::Command command{};
    Rooms on_host = Rooms::none;
    Rooms on_joiner = Rooms::none;
    /// Where it tells a joiner that the host is still there.
    Rooms sign_of_life = Rooms::none;
    /// What it does to the game's world. Null where it concerns the session alone.
    void (*apply)(const wire::Message& message) = nullptr;
};

/// The route of a command that a machine in this role acts on in the present room, or null.
const Route* route_of(wire::Command command, Role role);

bool in_rooms(Rooms rooms);

/// Whether a machine in this role acts on the command in the game's rooms alone.
bool meant_for_game_rooms(wire::Command command, Role role);

// The world's receivers. Each ignores what this machine's own player did, and the messages of the others.

/// Moves the ghost players, and notes money and kills in the roster.
void scr_receive_players(const wire::Message& message);

/// The host replays a joiner's shot for real; a joiner shows a look-alike.
void receive_shot(const wire::Message& message);

/// Makes, moves and kills a joiner's ghost zombies.
void receive_zombies(const wire::Message& message);

/// Doors, pads, the fridge, elevators, power-ups, devices, sounds and revives.
void receive_level_news(const wire::Message& message);

}  // namespace vyx
