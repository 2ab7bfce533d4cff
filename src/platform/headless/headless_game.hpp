#pragma once

#include <memory>
#include <vector>

#include "engine/runtime.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/system/local_steam.hpp"

namespace vyx {

class Speaker;

struct HeadlessOptions {
    std::filesystem::path folder = ".";
    std::uint64_t seed = 1;
    SystemType system = SystemType::gnu_linux;
    DateTime date = default_start_time;
    /// Sockets reach this machine only. With no service, the device reports no network. Unless the LAN ports
    /// are given, they are its own, so that no real game on this machine hears or answers it: the system
    /// gives its listener a free port, and nobody hears what it broadcasts.
    NetSettings net{.tcp_port = 0, .udp_port = 0};
    /// Games that share this folder share a Workshop. By default it lies under `folder`.
    std::filesystem::path steam_folder;
    bool steam_enabled = true;
    bool keep_transcript = true;
    bool record_sound = false;
    bool echo_traces = false;
    /// Stands in for the real HTTP client; it must outlive the game.
    Http* http = nullptr;
    /// Stands in for the real sockets; it must outlive the game.
    Network* network = nullptr;
    /// Stands in for the baked assets; it must outlive the game.
    const Catalog* catalog = nullptr;
};

/// The real game with no window and no sound card. Several can exist at once; the one that was last stepped
/// or activated is the one that game code sees.
class HeadlessGame {
public:
    /// Nothing runs until `runtime.start()`.
    HeadlessGame(GameDefinition game, const HeadlessOptions& options);
    ~HeadlessGame();

    void run_frame();
    /// The last frame, rasterised.
    Image screenshot();
    /// With `record_sound`: all that was heard so far, as interleaved stereo at 44100 frames a second.
    const std::vector<float>& recording() const { return recording_; }

    HeadlessDevice device;
    LocalSteam steam;

private:
    const Catalog& catalog_;
    std::unique_ptr<Rasteriser> rasteriser_;
    std::unique_ptr<Speaker> speaker_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Http> http_;
    std::vector<float> recording_;

public:
    Runtime runtime;  // Last, since it uses all of the above.
};

/// The assets beside the executable, read once.
const Catalog& baked_catalog();

}  // namespace vyx
