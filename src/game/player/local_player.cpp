#include "game/player/local_player.hpp"

#include "engine/scene/queries.hpp"
#include "game/core/globals.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {

PlayerGun* LocalPlayer::gun() const {
    return static_cast<PlayerGun*>(mygun.get());
}

double& LocalPlayer::purse() const {
    return view_index == 0 ? global().money : global().money2;
}

bool LocalPlayer::pay(double price) {
    if (purse() < price) return false;
    purse() -= price;
    return true;
}

LocalPlayer* player_of_view(int view_index) {
    LocalPlayer* player1 = nullptr;
    for (LocalPlayer& player : each<LocalPlayer>()) {
        if (player.view_index == view_index) return &player;
        if (player.view_index == 0) player1 = &player;
    }
    return player1;
}

}  // namespace vyx
