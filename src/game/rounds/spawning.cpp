/*
 * Turns rounds into zombies. The main spawner starts a round when total_zombies has run out, then
 * counts the new wave, letting zombies in while there is room and queueing the others in
 * unactive_zombies. Spawn points help to count the wave and to empty that queue, but only while
 * their spot exists. All sources share the counters in global(). Counting and draining go one
 * zombie per alarm, and the handler re-arms itself, so an early return ends that chain until
 * someone starts it again.
 */
#include "game/rounds/spawning.hpp"

#include <cmath>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/player2.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"

namespace vyx {
namespace {

constexpr double wave_check_period = 5;

/// No platform lets more zombies than this be alive at once.
constexpr int most_zombies = 10;

/// Two spawn points never stand nearer to each other than this.
constexpr double spawn_spacing = 32;

/// A spawn point this far from the players adds nothing to a wave.
constexpr double too_far_to_count = 1000;

bool wave_incomplete() {
    const Globals& game = global();
    // At level 5 without bots the wave is 2 * (5 + 0 + 2) = 14 zombies. The sum is made in double,
    // so a level at the top of its integer range cannot overflow it.
    return game.total_zombies < 2 * (static_cast<double>(game.level) + game.bots + 2);
}

bool room_for_zombie() {
    return global().active_zombies < global().active_zombielimit;
}

bool lone_zombie_round() {
    return global().level == doctor_round || global().level == header_round;
}

/// The gap to the nearest player of that type; 0 in a room without one.
template <class Player>
double gap_to(const Entity& source) {
    return exists<Player>() ? source.distance_to_any<Player>() : 0;
}

/// Null if one is open there already.
obj_spawn_here* add_spawn_point(Vec2 at) {
    if (at_point<obj_spawn_here>(at)) return nullptr;
    auto& point = create<obj_spawn_here>(at);
    // A new point destroys itself in on_create if another stands within spawn_spacing, so creation
    // alone does not prove that a point was opened.
    return point.ended() ? nullptr : &point;
}

/// Whether the point would show in a view of player 1's size with its middle there.
bool in_sight_from(Vec2 centre, Vec2 point, double vertical_margin = 0) {
    return std::abs(point.x - centre.x) <= view().width / 2 &&
           std::abs(point.y - centre.y) <= view().height / 2 + vertical_margin;
}

}  // namespace

void SpawnMarker::on_create() {
    mask_index = spr_spawn_marker;
}

// What the main spawner and the spawn points share

void ZombieSource::on_create() {
    SpawnMarker::on_create();
    roll_spawn_limit();
}

void ZombieSource::roll_spawn_limit() {
    spawn_limit = random_int(5, 10);
}

void ZombieSource::rest() {
    // The negative limit marks the rest, as distinct from 0, which is a limit just used up. After
    // 240 frames the alarm rolls a new one from 5 to 10.
    spawn_limit = -1;
    resting.set(240);
}

void ZombieSource::let_zombie_in(int least_patience) {
    ++global().active_zombies;
    auto& zombie = create<obj_zombie>(position());
    // A gap of 120 gives 380 thinks before the zombie tries to relocate. From a gap of 500 on, the
    // difference falls below 1 and least_patience is used.
    const double patience = 500 - dt_to_player;
    zombie.dt_to_enemy = dt_to_player;
    zombie.alarmi5 = patience < 1 ? least_patience : patience;
}

bool ZombieSource::release_queued() {
    if (!room_for_zombie() || global().unactive_zombies <= 0) return false;
    // Queued zombies are already part of total_zombies, so only the two other counters change
    // here.
    --global().unactive_zombies;
    let_zombie_in(10);
    return true;
}

// The main spawner

void obj_zombie_spawn::on_create() {
    ZombieSource::on_create();
    for (Clothes& clothes : wardrobe) clothes = {one_of(zombie_tints), one_of(zombie_tints)};
    canspawn = !is_joiner();
    if (canspawn) wave_check.set(wave_check_period);
}

obj_zombie_spawn::Clothes obj_zombie_spawn::take_clothes() {
    // The exchange hands back the old index while storing the next one; after set 20 comes set 0
    // again.
    return wardrobe[std::exchange(zombie_variation, (zombie_variation + 1) % wardrobe.size())];
}

bool obj_zombie_spawn::admit_straggler() {
    // The rest begins at the first request after the limit has reached 0, and that request is
    // refused along with those that follow until the new roll.
    if (spawn_limit == 0) rest();
    if (spawn_limit < 0) return false;
    --spawn_limit;
    return true;
}

void obj_zombie_spawn::check_wave() {
    // The count must leave zero before the next check, or another round would start. Counting is
    // due in one frame and the check in five, which leaves time for the first zombie to be
    // counted.
    if (global().total_zombies <= 0) start_round();
    if (global().active_zombies < most_zombies && global().unactive_zombies > 0) draining.set(1);
    wave_check.set(wave_check_period);
}

void obj_zombie_spawn::start_round() {
    dt_to_player = gap_to<obj_player>(*this);
    // Distances are taken once per wave; they decide which points take part and how patient their
    // zombies are.
    for (obj_spawn_here& point : each<obj_spawn_here>()) point.dt_to_player = gap_to<LocalPlayer>(point);
    global().level = saturating_sum(global().level, 1);
    open_map_spawn_points();
    resume_counting();
}

void obj_zombie_spawn::open_map_spawn_points() {
    struct Opening {
        int round;
        Vec2 at;
    };
    constexpr Opening hospital{5, {96, 448}};
    constexpr std::array homerun{Opening{5, {992, 352}}, Opening{8, {688, 288}}};

    const int level = global().level;
    // This is tried in each round from the fifth on; add_spawn_point does nothing if the point is
    // still there.
    if (in_room(map_test) && level >= hospital.round) add_spawn_point(hospital.at);
    // The index moves on with each opening, so no entry is used twice. If the level is already 8
    // at the first call, both points open in the same pass.
    while (in_room(map_homerun) && homerun_spawns < std::ssize(homerun) &&
           level >= homerun[homerun_spawns].round)
        add_spawn_point(homerun[homerun_spawns++].at);
}

void obj_zombie_spawn::count_zombie() {
    Globals& game = global();
    if (!wave_incomplete()) return;
    // This must come before the increment: only the first zombie of a wave finds the total below
    // 1, so the banner starts once.
    if (auto* counter = find<obj_level_counter>(); counter && game.total_zombies < 1)
        counter->start_round_banner();
    ++game.total_zombies;
    // In the doctor's and the header's rounds the chain is not continued, so one call adds a
    // single zombie.
    if (!lone_zombie_round()) resume_counting();
    if (!canspawn) return;

    if (!room_for_zombie()) {
        // The zombie counts towards the wave although it is not in the room yet; check_wave later
        // starts the draining that lets it in.
        ++game.unactive_zombies;
        return;
    }
    if (!lone_zombie_round()) {
        for (obj_spawn_here& point : each<obj_spawn_here>()) point.join_counting();
    }
    let_zombie_in(1);
}

void obj_zombie_spawn::drain_queue() {
    // The chain stops when the queue is empty or the room is full. check_wave starts it again.
    if (!release_queued()) return;
    for (obj_spawn_here& point : each<obj_spawn_here>()) point.join_draining();
    draining.set(1);
}

// Spawn points

void obj_spawn_here::on_create() {
    ZombieSource::on_create();
    dt_to_player = gap_to<obj_player>(*this);
    // A point opened close to a marked place takes over that place's exact position and uses the
    // place up. This comes before the spacing test, so that the test judges the final position.
    if (distance_to_any<obj_spawn_place>() <= spawn_spacing) {
        auto* place = nearest<obj_spawn_place>(position());
        move_to(place->position());
        place->destroy();
    }
    if (distance_to_any<obj_spawn_here>() <= spawn_spacing) return destroy();
    // The point is active from birth; whether a player sees it is first checked ten frames later.
    spot = create<obj_spawn_spot>(position());
    sight_check.set(10);
}

void obj_spawn_here::count_zombie() {
    const bool in_reach = active() && dt_to_player < too_far_to_count;
    // Unlike the main spawner, a point never queues. With the room full it leaves the zombie
    // uncounted and drops out, until the main spawner calls join_counting again.
    if (!in_reach || lone_zombie_round() || !wave_incomplete() || !room_for_zombie()) return;
    ++global().total_zombies;
    let_zombie_in(10);
    join_counting();
}

void obj_spawn_here::drain_queue() {
    if (active() && global().level != doctor_round && release_queued()) join_draining();
}

void obj_spawn_here::note_straggler() {
    if (spawn_limit <= 0) return;
    --spawn_limit;
    // A point rests as soon as the limit reaches 0, whereas the main spawner waits for the next
    // request.
    if (spawn_limit == 0) rest();
}

void obj_spawn_here::check_sight() {
    sight_check.set(scaled_frames(10));
    // The spot exists only while both conditions hold, and active() reads nothing else. A resting
    // point has a limit of -1, so it stops spawning too, even if nobody sees it.
    const bool may_spawn = unseen() && spawn_limit > 0;
    if (may_spawn && !spot) spot = create<obj_spawn_spot>(position());
    if (!may_spawn && spot) spot->destroy();
}

bool obj_spawn_here::unseen() const {
    // Player 1's view is stretched by 128 above and below, so a point just off the screen still
    // counts as seen.
    if (in_sight_from(view().centre(), position(), 128)) return false;
    if (const auto* peer = nearest<obj_ghost_player>(position()))
        return !in_sight_from(peer->position(), position());
    // Player 2's view is taken to be as large as player 1's: half of that size, added to the
    // second view's origin, gives its centre.
    const Vec2 half_view = view().centre() - view().origin();
    return !exists<obj_player2>() || !in_sight_from(view(1).origin() + half_view, position());
}

bool wave_nearly_over() {
    constexpr int last_few = 5;
    return global().total_zombies <= last_few && !in_multiplayer();
}

void open_spawn_point(Vec2 at) {
    if (is_joiner()) return;
    if (auto* point = add_spawn_point(at)) point->join_counting();
}

void open_nearest_spawn_place(Vec2 from) {
    auto* place = nearest<obj_spawn_place>(from);
    if (!place || is_joiner()) return;
    place->destroy();
    open_spawn_point(place->position());
}

const Entity* entry_nearest_to(Vec2 from) {
    if (const auto* spot = nearest<obj_spawn_spot>(from)) return spot;
    return find<obj_zombie_spawn>();
}

Vec2 boss_entry() {
    const auto* player = find<obj_player>();
    // In a room without any entry the boss appears at player 1's own position, or at the origin if
    // there is no player either.
    const Vec2 goal = player ? player->position() : Vec2{};
    const Entity* entry = entry_nearest_to(goal);
    return entry ? entry->position() : goal;
}

}  // namespace vyx
