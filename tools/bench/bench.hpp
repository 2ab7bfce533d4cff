#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace vyx::bench {

/// Prints one row of the table.
void report(std::string_view measure, std::string_view result, std::string_view target = "");

/// The sample that `percent` of them do not exceed; 0 if there are none.
double percentile(std::vector<double> samples, double percent);

/// The processor time of every thread but this one: that of a server that runs beside the benchmark.
double other_threads_seconds();

/// Durations in milliseconds.
class Timings {
public:
    template <class Work>
    void time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    double mean() const;
    double percentile(double percent) const;

private:
    std::vector<double> samples_;
};

void scene_scaling();
void fight_logic();
void fight_drawn();
void idling();
void launch();
void full_custom_map();
void relay();
void bot_survey();
void community_list();
void storage_shares();
void costly_icons_served();
void map_pictures_shown();
void crowded_logins();

}  // namespace vyx::bench
