/*
 * Takes the price before it calls `grant`, so a short balance ends the sale with nothing handed
 * over; a quiet sale skips the sound and the knock.
 */
#include "game/progression/purchase.hpp"

#include "assets/sounds.hpp"
#include "game/core/awards.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"

namespace vyx {

bool buy_with_vyx_points(int price, const std::function<void()>& grant, Sale sale) {
    if (!spend_vyx_points(price)) return false;
    grant();
    if (sale == Sale::rung_up) ring_up_sale();
    return true;
}

void ring_up_sale() {
    scr_sound_play(snd_purchase);
    scr_vibration(Haptic::knock);
}

}  // namespace vyx
