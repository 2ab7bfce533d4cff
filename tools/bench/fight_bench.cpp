#include <atomic>
#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include <epoxy/gl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include "bench.hpp"
#include "engine/engine.hpp"
#include "game/player/player.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/world/own_devices.hpp"
#include "platform/sdl/display.hpp"
#include "playtest/pilots.hpp"
#include "support/temp_folder.hpp"

namespace vyx::bench {
namespace {

constexpr int frames_per_second = 60;
constexpr int minute = 60 * frames_per_second;
constexpr int heavy_round = 35;

/// The heaviest scene: round 35 with three bots, devices and a Minigun that never runs dry.
class Fight {
public:
    Fight() {
        driver_.options.folder = folder_.path();
        driver_.options.keep_transcript = false;
        driver_.start(map_test, GameMode::carnage, max_bots);
        driver_.step(2 * frames_per_second);
        driver_.give(Weapon::minigun);
        driver_.skip_to_round(heavy_round);
        for (int frame = 0; frame < minute / 4; ++frame) play_frame();
    }

    /// Only the game's own frame is timed.
    void play_frame(Timings* timings = nullptr) {
        keep_it_heavy();
        pilot_->act(driver_);
        const auto run = [&] { driver_.game().run_frame(); };
        timings ? timings->time(run) : run();
    }

    const DrawList& picture() { return driver_.game().runtime.canvas.finished(); }

private:
    template <class Device>
    static void keep_one(Vec2 at) {
        if (!exists<Device>()) create<Device>(at).moving = false;
    }

    void keep_it_heavy() {
        auto& player = *find<obj_player>();
        player.hp = full_hp;
        driver_.set_money(0);
        global().level = std::min(global().level, heavy_round);
        if (player.gun()->noammo) scr_max_ammo();
        keep_one<obj_turret>(player.position());
        keep_one<obj_robot>(player.position());
        keep_one<obj_barricade>(player.position());
    }

    TempFolder folder_;
    Driver driver_;
    std::unique_ptr<Pilot> pilot_ = make_autopilot();
};

std::atomic<int> file_calls;

/// From here on, this thread's calls that name or sync a file are counted instead of carried out.
bool count_file_calls() {
    std::signal(SIGSYS, [](int) { ++file_calls; });
    std::vector<sock_filter> rules{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const unsigned call : {
#ifdef SYS_open
             SYS_open, SYS_stat, SYS_lstat, SYS_access, SYS_rename, SYS_unlink, SYS_mkdir,
#endif
             SYS_openat, SYS_newfstatat, SYS_statx, SYS_faccessat, SYS_renameat2, SYS_unlinkat, SYS_mkdirat,
             SYS_fsync}) {
        rules.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        rules.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
    }
    rules.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(rules.size()), rules.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

long resident_mebibytes() {
    long size = 0;
    long resident_pages = 0;
    std::ifstream("/proc/self/statm") >> size >> resident_pages;
    return resident_pages * sysconf(_SC_PAGESIZE) >> 20;
}

/// The heaviest scene, each of its frames drawn in full by the renderer.
class DrawnFight {
public:
    void play_frame(bool shown = true) {
        fight_.play_frame();
        if (!shown) return;
        display_.present(fight_.picture(), {});
        glFinish();
    }

    /// Drawing one frame in two seconds, so that the hour passes sooner. Returns the memory in use after it.
    long play_minutes(int minutes) {
        for (int frame = 1; frame <= minutes * minute; ++frame)
            play_frame(frame % (2 * frames_per_second) == 0);
        return resident_mebibytes();
    }

private:
    Display display_{baked_catalog(), GlWindow::Kind::offscreen};
    Fight fight_;
};

}  // namespace

void fight_logic() {
    Fight fight;
    Timings timings;
    bool counting = false;
    std::thread([&] {
        counting = count_file_calls();
        for (int frame = 0; frame < 3 * minute; ++frame) fight.play_frame(&timings);
    }).join();
    report("Heaviest scene: game logic and draw list",
           fmt::format("mean {:.3f} ms, 99th {:.3f} ms", timings.mean(), timings.percentile(99)),
           "mean 0.25 ms, 99th 1 ms");
    report("Heaviest scene: file-system calls on the game thread",
           counting ? std::to_string(file_calls) : "cannot be counted here", "none");
}

void fight_drawn() {
    DrawnFight fight;
    Timings timings;
    for (int frame = 0; frame < minute / 2; ++frame) timings.time([&] { fight.play_frame(); });
    report("Heaviest scene, fully drawn at 1280x720",
           fmt::format("median {:.1f} ms, 95th {:.1f} ms", timings.percentile(50), timings.percentile(95)),
           "95th under 16.7 ms");

    const long early = fight.play_minutes(10);
    report("Resident memory in play, after 10 and 60 minutes",
           fmt::format("{} MiB, {} MiB", early, fight.play_minutes(50)), "300 MiB, and flat");
}

void idling() {
    FramePacer pacer;
    Timings second;
    const std::clock_t before = std::clock();
    second.time([&] {
        for (int frame = 0; frame < frames_per_second; ++frame) pacer.wait(frames_per_second);
    });
    const double busy_ms = 1000 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    report("Processor use while waiting for the next frame",
           fmt::format("{:.2f} %", 100 * busy_ms / second.mean()), "sleeps");
}

}  // namespace vyx::bench
