/*
 * Plays a map twice with one seed and once with another, and compares the next random number and
 * the entities' positions.
 */
#include "playtest/pilots.hpp"
#include "support/game_test.hpp"

namespace vyx {
namespace {

/// Where everything stands after a while of random input.
std::string state_after_play(std::uint64_t seed) {
    TestGame game;
    game.options.seed = seed;
    game.start(map_test, GameMode::carnage, 2);
    game.set_invulnerable(true);
    game.set_pilot(make_monkey(7));
    game.step(600);
    // Drawing one more number reveals runs that used up different amounts of randomness, even when
    // everything stands alike.
    std::string state = fmt::format("{}\n", random_real(1));
    for (const Entity& entity : each<Entity>())
        state += fmt::format("{} {} {}\n", entity.type_name(), entity.x, entity.y);
    return state;
}

TEST(Repeatability, TheSameSeedAndInputsGiveTheSameGame) {
    const std::string first = state_after_play(5);
    EXPECT_EQ(state_after_play(5), first);
    EXPECT_NE(state_after_play(6), first);
}

}  // namespace
}  // namespace vyx
