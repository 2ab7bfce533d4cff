/*
 * Gives the things that a map sells their shared steps: the prompt, the reach test, the sale, and
 * the checks for a downed ally that hold an offer back. sell both detects the use and takes the
 * money, so a caller that gets a player back must hand over the goods.
 */
#include "game/world/fixture.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/player/local_player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/spawning.hpp"

namespace vyx {
namespace {

bool lies_beside(const Ally* ally, const Entity& thing) {
    constexpr double beside = 15;
    return ally && ally->down() && thing.distance_to(*ally) < beside;
}

}  // namespace

std::string priced(double price, std::string_view action) {
    return fmt::format("{}$#{}", to_text(price), action);
}

bool within_reach(const LocalPlayer* player, const Entity& thing) {
    return player && thing.distance_to(*player) < use_reach;
}

LocalPlayer* sell(const Entity& thing, double price) {
    LocalPlayer* buyer = scr_use(thing);
    // A null means either that nobody used the thing or that the payment failed, and callers
    // cannot tell which.
    return buyer && buyer->pay(price) ? buyer : nullptr;
}

bool downed_bot_beside(const Entity& thing) {
    return lies_beside(nearest<obj_bot>(thing.position()), thing);
}

bool downed_ally_on(const Entity& thing) {
    const auto* bot = nearest<obj_bot>(thing.position());
    if (bot && bot->down() && at_point<obj_bot>(thing.position())) return true;
    const auto* remote = nearest<obj_ghost_player>(thing.position());
    return lies_beside(remote, thing) && remote->visible;
}

void remark_on_new_weapon() {
    scr_player_talk_choose(one_of({snd_voice_new_weapon1, snd_voice_new_weapon2, snd_voice_new_weapon3}),
                           remark_delay);
}

void open_spawns(const SpawnOpener& opener, Vec2 from) {
    // A default Vec2 marks an entry without a point. In first place it brings in the nearest spawn
    // place; further on it is skipped.
    constexpr Vec2 nowhere;
    if (opener.spawns.empty() || opener.spawns.front() == nowhere) open_nearest_spawn_place(from);
    for (const Vec2 point : opener.spawns) {
        if (point != nowhere) open_spawn_point(point);
    }
}

}  // namespace vyx
