#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench.hpp"
#include "platform/system/folders.hpp"
#include "support/temp_folder.hpp"

namespace vyx::bench {
namespace {

constexpr int launches = 9;
constexpr int menu_frames = 300;

double seconds_of(timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

/// Runs one of our programs, with no screen, until it has shown so many frames.
rusage run_for_frames(const char* name, int frames, const TempFolder& home) {
    const auto programs = assets_folder().parent_path();
    const pid_t child = fork();
    if (child == 0) {
        setenv("LD_PRELOAD", (programs / "bench-frame-limit.so").c_str(), 1);
        setenv("FRAME_LIMIT", std::to_string(frames).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            setenv(folder, home.path().c_str(), 1);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        if (chdir(home.path().c_str()) == 0) execl((programs / name).c_str(), name, nullptr);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (status != 0) throw std::runtime_error(fmt::format("{} did not run", name));
    return usage;
}

}  // namespace

void launch() {
    const TempFolder home;
    Timings empty;
    Timings game;
    for (int i = 0; i < launches; ++i) {
        empty.time([&] { run_for_frames("bench-empty-window", 1, home); });
        game.time([&] { run_for_frames("vyx-revenax", 1, home); });
    }
    report("Launch to first frame, against an empty SDL and GL window",
           fmt::format("{:.0f} ms / {:.0f} ms = {:.2f}", game.percentile(50), empty.percentile(50),
                       game.percentile(50) / empty.percentile(50)),
           "at most 2");

    Timings in_menu;
    rusage usage{};
    in_menu.time([&] { usage = run_for_frames("vyx-revenax", menu_frames, home); });
    report("Resident memory in the menu", fmt::format("{} MiB at the most", usage.ru_maxrss / 1024),
           "200 MiB");
    report("Processor use in the menu, the CPU renderer included",
           fmt::format("{:.2f} cores",
                       (seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime)) * 1000 / in_menu.mean()));
}

}  // namespace vyx::bench
