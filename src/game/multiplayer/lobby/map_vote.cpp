/*
 * Lets the players vote for a map and has the host start the game on the winner. choose() puts a
 * vote in the roster, directly on the host and by message on a joiner. The tally is counted afresh
 * from the roster whenever it is needed, so no second copy can go stale. on_step() runs the
 * countdown once there is a vote, and at its end the host alone picks the map and announces it.
 */
#include "game/multiplayer/lobby/map_vote.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/menus/fades.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/lobby/plates.hpp"
#include "game/multiplayer/roster.hpp"

namespace vyx {

namespace {

/// A vote is a row's number, counted from 1.
constexpr std::array<std::string_view, builtin_maps.size() + 1> map_name{
    "ABANDONED HOSPITAL", "RED SNOW", "MALL OF THE DEAD", "ARISE", "AREA 73", "HOMERUN", "RANDOM"};
constexpr int map_amount = std::ssize(map_name);
// One past the last index of builtin_maps, so it must be replaced by a real map before it is used
// there.
constexpr int random_row = map_amount - 1;
constexpr double row_pitch = 32;

using Tally = std::array<int, map_amount>;

Tally count_votes() {
    Tally map_votes{};
    for (const int slot : roster_slots) {
        // Votes count from 1 and rows from 0, so vote 2 adds to row 1, "RED SNOW". A 0 is no vote,
        // and at() throws for a number beyond the rows.
        if (const int vote = roster()[slot].vote; vote > 0) ++map_votes.at(vote - 1);
    }
    return map_votes;
}

bool anyone_voted() {
    return count_votes() != Tally{};
}

void scr_multiplayer_start() {
    // The choice can fall by lot, so it is made once, and the same result is used here and sent to
    // the others.
    const int map = winning_map();
    fade_into_map(builtin_maps.at(map));
    announce(wire::MapStart{.map = map + 1});
}

// Row 0 lies one pitch above the lobby's origin, at y 80, and row 1 at 112.
Vec2 map_row(int row) {
    return lobby_origin + Vec2{0, row_pitch * (row - 1)};
}

/// The middle of the map's picture, in the window of its plate.
void draw_map_picture(int row, Vec2 plate) {
    constexpr double scale = 0.25;
    constexpr Box middle{25, 31, 177, 119};
    const Vec2 corner = plate + Vec2{5, -middle.height() * scale / 2};
    // "RANDOM" has no picture of its own: frame 0 is tinted black as a ground for the dice.
    const bool hidden = row == random_row;
    draw_sprite_part(spr_select_map, hidden ? 0 : row, middle, corner.x, corner.y,
                     {.xscale = scale, .yscale = scale, .tint = hidden ? Colour::black : Colour::white});
    if (hidden) draw_sprite(spr_lobby_dice, 0, corner.x + middle.width() * scale / 2, plate.y);
}

}  // namespace

// With two votes each for rows 0, 1 and 6, one of the three is drawn, and if it is 6 a second draw
// picks among the real maps. Without votes all rows tie at 0, so there is still a result.
int winning_map() {
    const Tally map_votes = count_votes();
    std::vector<int> leaders;
    for (int row = 0; row < map_amount; ++row) {
        if (map_votes[row] == std::ranges::max(map_votes)) leaders.push_back(row);
    }
    const int winner = one_of(leaders);
    return winner == random_row ? random_int(0, random_row - 1) : winner;
}

void MapVote::on_step() {
    if (!in_room(room_mp_lobby) || !anyone_voted()) return;
    // Tested before the timer steps. The timer stays at 0 afterwards and the page lives on, so the
    // flag is what keeps the host from starting the game again on the next step.
    if (start_timer.left == 0 && is_host() && !std::exchange(multiplayer_has_started, true))
        scr_multiplayer_start();
    start_timer.step();
}

int MapVote::rows(LobbyColumn column) const {
    return column == LobbyColumn::list ? map_amount : 0;
}

Box MapVote::plate_of(LobbyItem item) const {
    return plate_box(spr_lobby_map_plate, map_row(item.row));
}

std::optional<LobbyItem> MapVote::item_at(Vec2 point) const {
    for (int row = 0; row < map_amount; ++row) {
        // Only the height counts. The bands touch, and a point on the border, such as y 96, goes
        // to the upper row because that is tested first.
        if (std::abs(point.y - map_row(row).y) <= row_pitch / 2) return LobbyItem{.row = row};
    }
    return std::nullopt;
}

/// A joiner's vote shows with the host's next roster.
void MapVote::choose(LobbyItem item) {
    play_click();
    const int vote = item.row + 1;
    if (is_host()) {
        roster()[host_slot].vote = vote;
    } else {
        announce(wire::MapVoteCast{.slot = global().mp_id, .map = vote});
    }
}

void MapVote::draw(std::optional<LobbyColumn> /*focused*/) {
    const Tally map_votes = count_votes();
    for (int row = 0; row < map_amount; ++row) {
        const Vec2 at = map_row(row);
        draw_sprite(spr_lobby_map_plate, 0, at.x, at.y);
        draw_map_picture(row, at);
        scr_text_outline_small(at.x + plate_text_inset, at.y, map_name[row]);
        scr_text_outline_small(plate_of({.row = row}).right - 24, at.y, std::to_string(map_votes[row]));
    }
    if (anyone_voted()) {
        scr_text_outline_small(lobby_origin.x + plate_text_inset, room().height - 17,
                               fmt::format("Game starts in {}..", start_timer.left));
    }
}

}  // namespace vyx
