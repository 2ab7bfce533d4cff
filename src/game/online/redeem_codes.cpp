#include "game/online/redeem_codes.hpp"

#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/profile.hpp"
#include "wire/web_paths.hpp"

namespace vyx {

void obj_redeem_codes::on_create() {
    if (global().network_on) return ask_code.open("Insert your redeem code here:");
    scr_show_message("Please, check your internet connection.");
    destroy();
}

void obj_redeem_codes::on_step() {
    const std::optional<std::string> code = ask_code.poll();
    if (!code) return;
    redeem_code = *code;
    redeem_code.empty() ? destroy() : sending.set(1);
}

void obj_redeem_codes::send() {
    persistent = true;  // A code pays only once, so its reply must not be missed by leaving the room.
    menu_information.await(
        service_get(wire::web_path::redeem_codes,
                    {{"act", "redeem"}, {"inputCode", redeem_code}, {"inputUser", global().rank_name}}));
}

void obj_redeem_codes::on_http(const HttpReply& reply) {
    if (!menu_information.answered_by(reply)) return;
    const int points = parse_int(before_bar(reply.body)).value_or(0);
    if (!reply.ok) {
        scr_show_message("Unable to connect to the server..");
    } else if (points > 0) {
        award_vyx_points(points);
        // Else the older copy in the cloud could be loaded over them.
        set_cloud_status(CloudStatus::changed);
        scr_show_message(fmt::format("You got {} VYX-Points!", points));
    } else {
        scr_show_message("Invalid redeem code!");
    }
    destroy();
}

}  // namespace vyx
