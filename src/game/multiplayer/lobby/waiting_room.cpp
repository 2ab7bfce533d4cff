/*
 * Shows the roster's places and moves the lobby on to the map vote when enough players are ready.
 * choose() flips the local player's mark, which the host writes into the roster and a joiner sends
 * as a message. on_step() judges readiness from the roster alone, so a joiner's click has no
 * effect on the countdown until the roster changes. draw() applies the same test to show the
 * seconds left.
 */
#include "game/multiplayer/lobby/waiting_room.hpp"

#include <algorithm>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/lobby/plates.hpp"
#include "game/multiplayer/roster.hpp"

namespace vyx {

namespace {

namespace plate_frame {
constexpr int other = 0;
constexpr int own = 1;
constexpr int vacant = 2;
}  // namespace plate_frame

int slot_in(LobbyItem item) {
    // Goes through the list of slots because a row counts from 0 and is not itself a slot number.
    // A row outside the list throws.
    return roster_slots.at(item.row);
}

/// Two players must both be ready, and of three or four all but one. A player alone starts from the lobby
/// room.
bool enough_are_ready() {
    int players = 0;
    int ready = 0;
    for (const int slot : roster_slots) {
        players += roster()[slot].taken();
        ready += roster()[slot].taken() && roster()[slot].ready;
    }
    if (players == 1) return ready == 1 && in_room(room_mp_lobby);
    // Four players need three ready and three need two. The lower limit of 2 makes both of two
    // players necessary, and keeps an empty roster from passing.
    return ready >= std::max(2, players - 1);
}

}  // namespace

void WaitingRoom::on_step() {
    // Grows by 0.01 a step to about 0.2 and then drops to 0, for a pulse of some twenty steps. It
    // stands before the early return so that the bubbles move whether or not the countdown runs.
    chat_bubble_scale = below(chat_bubble_scale, 0.2) ? chat_bubble_scale + 0.01 : 0;
    if (!enough_are_ready()) {
        // A player who takes back the mark restarts the whole count, so the three counts of 30
        // steps must pass without a break.
        phase_second = full_countdown;
        return;
    }
    phase_second.step();
    if (phase_second.left > 0) return;
    scr_sound_play(snd_shotgun);
    enter_lobby_phase(LobbyPhase::map_vote);
}

int WaitingRoom::rows(LobbyColumn column) const {
    return column == LobbyColumn::list ? std::ssize(roster_slots) : 0;
}

Box WaitingRoom::plate_of(LobbyItem item) const {
    return plate_box(spr_lobby_player_plate, roster_row(slot_in(item)));
}

std::optional<LobbyItem> WaitingRoom::item_at(Vec2 point) const {
    constexpr double band = 44;
    // The first plate's row lies in the third band from the top, hence the 2: y 120 gives 2 - 2 =
    // 0, and y 200 gives 4 - 2 = 2.
    const LobbyItem item{.row = floor_int(point.y / band) - 2};
    const Box first = plate_of({});
    const bool within = point.x >= first.left && point.x <= first.right && point.y >= first.top;
    return within && item.row < rows(item.column) ? std::optional(item) : std::nullopt;
}

bool WaitingRoom::can_be_chosen(LobbyItem item) const {
    // choose() relies on this test, since it flips the local player's own flag whatever the item
    // is.
    return slot_in(item) == global().mp_id;
}

/// A joiner's own tick changes with the host's next roster.
void WaitingRoom::choose(LobbyItem item) {
    play_click();
    // Kept apart from the roster, which on a joiner lags behind, so that two quick clicks still
    // cancel out.
    im_ready = !im_ready;
    if (is_host()) {
        roster()[host_slot].ready = im_ready;
    } else {
        announce(wire::ReadyToggle{.slot = slot_in(item), .ready = im_ready});
    }
}

void WaitingRoom::draw(std::optional<LobbyColumn> /*focused*/) {
    for (const int slot : roster_slots) {
        const Vec2 at = roster_row(slot);
        if (roster()[slot].taken()) {
            draw_player(slot);
        } else {
            draw_sprite(spr_lobby_player_plate, plate_frame::vacant, at.x, at.y);
            scr_text_outline_small(at.x + plate_text_inset, at.y, "Waiting for player...");
        }
    }
    if (enough_are_ready()) {
        scr_text_outline_small(lobby_origin.x + plate_text_inset, room().height - 50,
                               fmt::format("Level vote starts in {}..", phase_second.left));
    }
}

void WaitingRoom::draw_player(int slot) const {
    const RosterEntry& player = roster()[slot];
    const Vec2 at = roster_row(slot);
    draw_sprite(spr_lobby_player_plate, slot == global().mp_id ? plate_frame::own : plate_frame::other, at.x,
                at.y);
    // The flag serves as the frame number: 0 for not ready, 1 for ready.
    draw_sprite(spr_settings_thick, player.ready, plate_box(spr_lobby_player_plate, at).right - 20, at.y);
    draw_roster_figure(player, at);
    if (player.paused) {
        draw_sprite(
            spr_talking, 0, at.x + 23, at.y + 11,
            {.xscale = -0.7, .yscale = 0.7 - chat_bubble_scale, .alpha = 0.8 - chat_bubble_scale / 3});
    }

    const std::string caption = fmt::format("{} | LVL: {}", player.name, player.level);
    // There is no else on purpose of the drawing order: the plain caption goes over the longer one
    // from the same point, so just the ending stays yellow.
    if (is_developer(player.name))
        scr_text_outline_small(at.x + plate_text_inset, at.y, caption + " (DEV)", Colour::black,
                               Colour::yellow);
    scr_text_outline_small(at.x + plate_text_inset, at.y, caption);
}

}  // namespace vyx
