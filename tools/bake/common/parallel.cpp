/*
 * Worker threads draw job numbers from one shared counter until it reaches the count, so that long
 * and short jobs even out. The messages are gathered by job number, and reported once all threads
 * have ended.
 */
#include "bake/common/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vyx::bake {
namespace {

constexpr std::size_t most_failures_shown = 30;

void throw_failures(const std::vector<std::string>& failures) {
    std::set<std::string_view> seen;
    std::string report;
    for (const std::string& failure : failures) {
        // An empty text marks a job that did not throw. Equal messages are reported once.
        if (failure.empty() || !seen.insert(failure).second) continue;
        report += (report.empty() ? "" : "\n") + failure;
        if (seen.size() == most_failures_shown) break;
    }
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace

void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                // Each job has a slot of its own, so no lock is needed, and the report follows job
                // order.
                failures[index] = error.what();
            }
        }
    };
    // hardware_concurrency() may return 0, which would start no worker.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, count)) workers.emplace_back(work);
    // Destroying a jthread joins it, so `failures` is complete before it is read.
    workers.clear();
    throw_failures(failures);
}

}  // namespace vyx::bake
