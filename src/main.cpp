/*
 * Starts the game on the desktop with the chosen service address.
 */
#include "game/setup.hpp"
#include "platform/desktop.hpp"

int main() {
    return vyx::run_on_desktop(vyx::define_game(), {.service_url = vyx::chosen_service_url(VYX_SERVICE_URL)});
}
