/*
 * Runs the benchmarks in one table, in the table's order, and prints a header for the rows of
 * results. The names on the command line pick which ones run, and none means the whole table. The
 * helpers below time processor use and reduce samples to one figure.
 */
#include <algorithm>
#include <ctime>
#include <numeric>

#include <fmt/core.h>

#include "bench.hpp"

namespace vyx::bench {
namespace {

struct Benchmark {
    std::string_view name;
    void (*run)();
};

constexpr Benchmark benchmarks[] = {
    {"launch", launch},  // First: a child starts out with its parent's peak memory.
    {"drawn", fight_drawn},
    {"fight", fight_logic},
    {"idle", idling},
    {"scene", scene_scaling},
    {"relay", relay},
    {"editor", full_custom_map},
    {"survey", bot_survey},
    {"community", community_list},
    {"storage", storage_shares},
    {"icons", costly_icons_served},
    {"pictures", map_pictures_shown},
    {"logins", crowded_logins},
};

double processor_seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

void report(std::string_view measure, std::string_view result, std::string_view target) {
    fmt::print("| {:<62} | {:<34} | {:<26} |\n", measure, result, target);
    // A redirected stdout is buffered in blocks, so without this a long run would show its rows
    // late.
    std::fflush(stdout);
}

// What the process has used, less what the calling thread has. Only the difference between two
// readings tells the cost of a stretch of work.
double other_threads_seconds() {
    return processor_seconds(CLOCK_PROCESS_CPUTIME_ID) - processor_seconds(CLOCK_THREAD_CPUTIME_ID);
}

double Timings::mean() const {
    return std::reduce(samples_.begin(), samples_.end()) / static_cast<double>(samples_.size());
}

double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // The index is rounded down: of 20 samples, 50 percent gives 9.5 and so the tenth smallest,
    // and 100 the largest.
    return samples[static_cast<std::size_t>(percent / 100 * static_cast<double>(samples.size() - 1))];
}

double Timings::percentile(double percent) const {
    return bench::percentile(samples_, percent);
}

}  // namespace vyx::bench

int main(int argc, char** argv) {
    using namespace vyx::bench;
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    for (const std::string_view name : chosen) {
        // Names are checked before anything runs, so a misspelt last one costs no wait.
        if (std::ranges::count(benchmarks, name, &Benchmark::name) > 0) continue;
        fmt::print(stderr, "Usage: vyx-bench [NAME...]\nRuns all the benchmarks, or those named:");
        for (const Benchmark& benchmark : benchmarks) fmt::print(stderr, " {}", benchmark.name);
        fmt::print(stderr, "\n");
        return EXIT_FAILURE;
    }
    report("Measure", "Result", "Target");
    report("---", "---", "---");
    for (const Benchmark& benchmark : benchmarks) {
        if (chosen.empty() || std::ranges::count(chosen, benchmark.name) > 0) benchmark.run();
    }
}
