/*
 * Joins literals at compile time into the address of the Workshop listing, which the device opens.
 */
#include "game/editor/workshop_page.hpp"

#include "engine/system/device.hpp"

namespace vyx {

void open_workshop_page() {
    device().open_url(VYX_STEAM_COMMUNITY_URL "/workshop/browse/?appid=" VYX_STEAM_APP_ID
                                              "&browsesort=trend&section=readytouseitems");
}

}  // namespace vyx
