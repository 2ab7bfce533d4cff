/*
 * Runs a game program as a child process and drives it through text commands on its standard
 * input, reading reports from its standard output. A command goes out through begin, and finish
 * collects the reply; run does both, and the query methods parse what run returns. Each begin
 * needs one matching finish, or later replies are read against the wrong command.
 */
#include "party/player_process.hpp"

#include <algorithm>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vyx {

PlayerProcess::PlayerProcess(std::string player_name) : name(std::move(player_name)) {
    int to_game[2];
    int from_game[2];
    // Close-on-exec keeps the raw pipe ends out of the executed game; the copies made by dup2 lack
    // that flag and survive.
    if (pipe2(to_game, O_CLOEXEC) != 0 || pipe2(from_game, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot start a process");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start a process");
    if (pid_ == 0) {
        // The kernel kills the game if the thread that forked it dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(to_game[0], STDIN_FILENO);
        dup2(from_game[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        if (chdir(folder_.path().c_str()) == 0) execl(VYX_PLAYTEST_PROGRAM, VYX_PLAYTEST_PROGRAM, nullptr);
        // Reached only when chdir or execl fails; the parent then sees end of file in finish.
        _exit(127);
    }
    close(to_game[0]);
    // While the parent held this write end, reading would never reach end of file after the game
    // exits.
    close(from_game[1]);
    commands_ = fdopen(to_game[1], "w");
    reports_ = fdopen(from_game[0], "r");
    // Writing to an ended game now fails with an error instead of killing this process.
    std::signal(SIGPIPE, SIG_IGN);
}

void PlayerProcess::kill() {
    if (!alive()) return;
    ::kill(pid_, SIGKILL);
    // Reaps the child and zeroes pid_ in the same step.
    waitpid(std::exchange(pid_, 0), nullptr, 0);
    std::fclose(commands_);
    std::fclose(reports_);
}

/// The room's name, which nothing else that is reported resembles, marks the end of the reports.
void PlayerProcess::begin(std::string_view commands) {
    std::fputs(fmt::format("{}\nroom\n", commands).c_str(), commands_);
    std::fflush(commands_);
}

std::vector<std::string> PlayerProcess::finish() {
    std::vector<std::string> lines;
    for (char line[1024]; std::fgets(line, sizeof(line), reports_);) {
        std::string text = line;
        if (text.ends_with('\n')) text.pop_back();
        // The marker line goes into room, not into the returned lines.
        if (text.starts_with("room_") || text.starts_with("map_")) {
            room = text;
            return lines;
        }
        lines.push_back(text);
    }
    throw std::runtime_error(fmt::format("{}'s game has ended:\n{}", name, fmt::join(lines, "\n")));
}

std::vector<std::string> PlayerProcess::run(std::string_view commands) {
    begin(commands);
    return finish();
}

bool PlayerProcess::shows(std::string_view text) {
    return std::ranges::any_of(run("texts"),
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

int PlayerProcess::count(std::string_view type) {
    return std::ssize(run(fmt::format("entities {}", type)));
}

std::string PlayerProcess::place_of(std::string_view type) {
    // With no such entity, at(0) throws std::out_of_range. A line "crate 3 4" yields "3 4".
    std::istringstream line(run(fmt::format("entities {}", type)).at(0));
    std::string listed_type, x, y;
    line >> listed_type >> x >> y;
    return x + ' ' + y;
}

int PlayerProcess::round() {
    return std::stoi(run("round").at(0));
}

}  // namespace vyx
