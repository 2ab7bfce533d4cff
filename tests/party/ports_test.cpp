#include "support/ports.hpp"

#include <set>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vyx {
namespace {

/// Tests that run side by side draw their ports from one range; a port that one of them has drawn but not
/// yet listened on (a game process takes seconds to start on a busy machine) must not go to another.
TEST(Ports, NoTwoTestProgramsAreGivenOnePort) {
    constexpr int draws = 300;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(told[0]);
        for (int draw = 0; draw < draws; ++draw) {
            const std::uint16_t port = free_port();
            if (write(told[1], &port, sizeof port) != sizeof port) _exit(1);
        }
        pause();  // Holds its ports, as a test does until it ends.
        _exit(0);
    }
    close(told[1]);
    std::set<std::uint16_t> theirs;
    for (int draw = 0; draw < draws; ++draw) {
        std::uint16_t port = 0;
        ASSERT_EQ(read(told[0], &port, sizeof port), sizeof port);
        theirs.insert(port);
    }
    std::set<std::uint16_t> ours;
    for (int draw = 0; draw < draws; ++draw) ours.insert(free_port());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(told[0]);

    EXPECT_EQ(ours.size(), draws) << "one program was given a port twice";
    int shared = 0;
    for (const std::uint16_t port : ours) shared += theirs.contains(port) ? 1 : 0;
    EXPECT_EQ(shared, 0);
}

}  // namespace
}  // namespace vyx
