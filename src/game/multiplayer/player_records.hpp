#pragma once

#include <optional>

#include "game/core/side.hpp"
#include "wire/messages.hpp"

// How a player, local or a ghost, is described to the peers.

namespace vyx {

class Ally;
class obj_player;
struct GunPose;

/// What the peers were last told of where a player is. They simulate the rest.
class SentPosition {
public:
    /// Whether the player has turned, or has risen or fallen too far for the peers to guess.
    bool outdated(const Ally& player, Side walking) const;

    /// The player's record, which now counts as sent.
    wire::PlayerPosition record(int slot, const Ally& player, Side walking);

private:
    Side last_sent_dir = Side::none;
    double sendy = 0;
};

/// Notices when player 1's gun starts or stops, and when their health changes.
class ChangeWatch {
public:
    /// True once for each change.
    bool changed(const obj_player& player);

private:
    double last_send_speed = 0;
    std::optional<int> last_sent_hp;
};

/// Whether something at `y` has left the height that the peers know by enough to be worth a record.
bool strayed_vertically(double sent_y, double y);

/// Whether the player at this machine is in a dialog, or typing.
bool own_player_paused();

/// Player 1's. Empty while they have no gun.
std::optional<wire::PlayerGun> own_gun_record();

/// Player 1's. Money that a record cannot hold is lost.
wire::PlayerStatus own_status_record(obj_player& player);

}  // namespace vyx
