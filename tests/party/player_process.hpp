#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.hpp"

namespace vyx {

/// One vyx-playtest process in a folder of its own, commanded through a pipe. It stands still between
/// commands.
class PlayerProcess {
public:
    explicit PlayerProcess(std::string player_name);
    ~PlayerProcess() { kill(); }
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    /// Starts lines of a script without waiting for them.
    void begin(std::string_view commands);
    /// Waits for them, and returns what they reported. Throws if one failed or the game died.
    std::vector<std::string> finish();
    std::vector<std::string> run(std::string_view commands);

    bool shows(std::string_view text);
    int count(std::string_view type);
    /// "X Y" of the oldest entity of a type.
    std::string place_of(std::string_view type);
    int round();

    /// Ends it as a power cut would.
    void kill();
    bool alive() const { return pid_ != 0; }

    const std::string name;
    std::string room;   ///< As the last command left it.
    bool away = false;  ///< It takes no part for now.
    /// The frames that it runs in a second. In a turn it takes as many as last as long as the others' do.
    int frame_rate = 30;
    double frames_owed = 0;  ///< Of a frame, for the next turn.

private:
    TempFolder folder_;
    pid_t pid_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* reports_ = nullptr;
};

}  // namespace vyx
