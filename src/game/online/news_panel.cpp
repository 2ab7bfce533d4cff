/*
 * Fetches the main menu's news and takes its arrival as the sign that the game is online. An alarm
 * set on creation sends the request, and `on_http` judges the reply by its length. Good news
 * starts the automatic login and, if needed, the version check. The text on the panel doubles as
 * its status line.
 */
#include "game/online/news_panel.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/profile.hpp"
#include "game/core/text.hpp"
#include "game/menus/widgets.hpp"
#include "game/online/login.hpp"
#include "game/online/login_driver.hpp"
#include "game/online/version_check.hpp"
#include "wire/web_replies.hpp"

namespace vyx {

namespace {

constexpr Colour colorz = rgb(0, 168, 255);

/// A player who is logged in already logs in again unseen, which uploads what he has played since.
void start_login() {
    auto* login = find<obj_login>();
    auto* driver = find<obj_login_button>();
    if (!login || !driver) return;
    if (!global().online_status) return driver->log_in_automatically_in(1);
    scr_profile();
    // Set before the alarm runs out, so that the login finds the silent mode already on.
    login->silent_mode = true;
    login->silent_text = "loading. . .";
    driver->log_in_automatically_in(5);
}

}  // namespace

void obj_main_menu_information::on_create() {
    y += 8;
    global().network_on = device().network_connected();
    if (global().network_on) fetching.set(5);
}

void obj_main_menu_information::on_http(const HttpReply& reply) {
    // Replies to other entities' requests arrive here too.
    if (!menu_information.answered_by(reply)) return;
    texti = reply.ok ? scr_cloud_encrypt(reply.body) : "";
    // The text is measured after the cut at the bar, so a long reply with little before its bar
    // still counts as offline.
    global().network_on = character_count(texti) >= wire::shortest_news;
    if (global().network_on) {
        start_login();
        // The first test covers a checker that has finished and gone, the second one that still
        // waits for its reply.
        if (!obj_version_checker::has_answered() && !exists<obj_version_checker>())
            create<obj_version_checker>();
    } else {
        texti = "Unable to connect to#the server..";
    }
}

void obj_main_menu_information::on_step() {
    if (!device().network_connected()) return;
    if (texti.empty()) texti = "fetching news...";
    if (texti.starts_with('<')) {  // Somebody's error page.
        // Runs once for each such page, as the new text no longer starts with a bracket.
        global().network_on = false;
        texti = "Server offline. . .";
    }
}

void obj_main_menu_information::on_draw() {
    const Box box{4, y - 6, x + 196, room().height - 60};
    fill_rectangle(box, Colour::black, 0.55);  // Keeps the backdrop's neon out of the text.
    draw_menu_box(box, 0.7);
    draw_sprite(spr_news_mast, global().network_on ? 1 : 0, box.right - 28, box.bottom - 1);
    const PenScope lettering({.font = mainosfont});
    scr_text_outline_small(x, y, fmt::format("VYX-Revenax {}{}#{}", offline_version, minor_version, texti),
                           Colour::black, colorz);
}

}  // namespace vyx
