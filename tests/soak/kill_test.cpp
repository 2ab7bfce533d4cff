#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "game/core/awards.hpp"
#include "game/core/guard.hpp"
#include "game/core/profile_string.hpp"
#include "game/editor/map_library.hpp"
#include "game/online/cloud_profile.hpp"
#include "game/progression/purchase.hpp"
#include "soak/soak.hpp"
#include "support/game_test.hpp"

namespace vyx {
namespace {

constexpr int first_balance = 1'000'000'000;
/// Far more than all the earnings together, so that the balance tells how many purchases were paid for.
constexpr int price = 100'000;
constexpr int rank = 12;

int purchases() {
    return ini("data.dat").whole("fav_weapon", "weapon40");
}

/// Loads a copy that is one kill and one XP ahead. The guard file holds only the XP, so a mix of the two
/// profiles shows as a difference between them.
void load_from_cloud(TestGame& game) {
    const int kills = global().kills;
    global().kills = kills + 1;
    game.set_xp(kills + 1);
    const std::string in_cloud = pack_profile_string(build_profile_string());
    global().kills = kills;
    game.set_xp(kills);
    if (!scr_load_from_cloud({"Hana", "secret"}, in_cloud)) _exit(EXIT_FAILURE);
}

void do_something_worth_keeping(TestGame& game, Random& dice) {
    switch (dice.whole(0, 3)) {
        case 0:
            buy_with_vyx_points(price,
                                [] { ini("data.dat").set("fav_weapon", "weapon40", purchases() + 1); });
            break;
        case 1: award_vyx_points(1); break;
        case 2: load_from_cloud(game); break;
        default:
            MapFile map{.description = "whole"};
            for (int& code : map.blocks.codes) code = dice.whole(0, 3);
            if (!files().save(map_path("Cellar", map_part::editable), serialise_map(map)))
                _exit(EXIT_FAILURE);
    }
}

/// Plays in a process of its own, and kills that at a random moment once it has played a random number of
/// frames. The child tells each frame it has played, so that a loaded machine moves the kill with the game.
void play_until_killed(TestGame& game, Random& dice) {
    int frames_played[2];
    ASSERT_EQ(pipe(frames_played), 0);
    const pid_t child = fork();
    if (child == 0) {
        game.finish_startup();
        close(frames_played[0]);
        for (int frame = 0; frame < 100'000; ++frame) {
            do_something_worth_keeping(game, dice);
            game.step();
            const char played = 0;
            if (write(frames_played[1], &played, 1) != 1) _exit(EXIT_FAILURE);
        }
        _exit(EXIT_FAILURE);
    }
    close(frames_played[1]);
    for (int frames = dice.whole(0, 12); frames > 0; --frames) {
        char played = 0;
        ASSERT_EQ(read(frames_played[0], &played, 1), 1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(dice.whole(0, 20'000)));
    kill(child, SIGKILL);
    close(frames_played[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(Kills, LeaveAWholeProfileAndNoPurchasePaidForButMissing) {
    TestGame game;
    game.store("rank", "name", "Hana");
    game.store("rank", "level", rank);
    game.store("rank", "points", first_balance);
    game.store("rank", "XP", 1);
    game.store("rank", "kills", 1);
    Random dice(1);
    int bought = 0;
    for (int kills = soaking() ? 500 : 25; kills > 0; --kills) {
        game.quit();  // Its writer thread would not come along into the child.
        ASSERT_NO_FATAL_FAILURE(play_until_killed(game, dice));

        game.finish_startup();
        ASSERT_EQ(global().rank_name, "Hana");
        ASSERT_EQ(global().rank_level(), rank);
        ASSERT_EQ(global().rank_xp(), global().kills);
        if (global().kills > 1) ASSERT_EQ(scr_load_password("none"), "secret");
        ASSERT_GE(purchases(), std::exchange(bought, purchases()));
        ASSERT_GE(purchases(), (first_balance - global().vyx_points() + price - 1) / price);
        if (const auto map = files().read(map_path("Cellar", map_part::editable)))
            ASSERT_EQ(serialise_map(parse_map(*map)), *map);
    }
    EXPECT_GT(bought, 0);
    EXPECT_GT(global().kills, 1);
}

}  // namespace
}  // namespace vyx
