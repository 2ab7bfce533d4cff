#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/multiplayer/session.hpp"
#include "support/game_test.hpp"
#include "wire/packet.hpp"

namespace vyx {
namespace {

/// The local ports of this program's sockets, from the system's tables.
std::set<int> ports_of_this_program() {
    std::set<std::string> inodes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.starts_with("socket:[")) inodes.insert(target.substr(8, target.size() - 9));
    }
    std::set<int> ports;
    for (const char* table : {"tcp", "tcp6", "udp", "udp6"}) {
        std::ifstream file(std::string("/proc/self/net/") + table);
        std::string line;
        std::getline(file, line);  // The heading.
        while (std::getline(file, line)) {
            // Slot, local address, remote address, state, queues, timer, retransmits, user, timeout, inode.
            std::istringstream fields(line);
            std::string local;
            std::string skipped;
            std::string inode;
            fields >> skipped >> local;
            for (int field = 0; field < 7; ++field) fields >> skipped;
            fields >> inode;
            if (inodes.contains(inode))
                ports.insert(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
        }
    }
    return ports;
}

// A headless game, as the tests and the playtest tool run it, that looks for LAN games and hosts one keeps
// off the real game's ports: it neither hears nor answers a real game on the same machine, nor keeps one from
// hosting.
TEST_F(GameTest, AHeadlessLanGameKeepsOffTheRealGamesPorts) {
    go_to(room_mp_lobby);
    step(10);
    ASSERT_TRUE(shows("You need to be logged in"));
    tap(Key::backspace);
    step(8);
    click("LAN ");
    step(8);
    const std::set<int> searching = ports_of_this_program();
    click("HOST");
    ASSERT_TRUE(step_until([] { return is_host(); }, 60));
    step(30);
    const std::set<int> hosting = ports_of_this_program();
    EXPECT_FALSE(searching.empty()) << "it listens for other games";
    EXPECT_FALSE(hosting.empty()) << "it listens for joiners";
    for (const std::set<int>& ports : {searching, hosting}) {
        EXPECT_FALSE(ports.contains(wire::game_port));
        EXPECT_FALSE(ports.contains(wire::discovery_port));
    }
}

}  // namespace
}  // namespace vyx
