/*
 * Carries out file jobs on a background thread, so that add() returns without waiting for the
 * disk. The jobs gather in waiting_, from where work() swaps them into in_hand_, carries them out
 * with the mutex released and then records what failed. One condition variable serves both
 * directions: it wakes the thread for jobs or closing, and wait() when a batch is done.
 */
#include "engine/storage/file_writer.hpp"

#include <algorithm>
#include <utility>

#include "engine/storage/disk.hpp"

namespace vyx {
namespace {

bool carry_out(const FileWriter::Job& job) {
    if (!job.place) return false;
    if (job.bytes) return replace_file(*job.place, *job.bytes);
    std::error_code error;
    // Removing a file that is already missing raises no error, so the job succeeds.
    std::filesystem::remove(*job.place, error);
    return !error;
}

}  // namespace

FileWriter::FileWriter() : thread_(&FileWriter::work, this) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FileWriter::add(std::vector<Job> batch) {
    {
        const std::lock_guard lock(mutex_);
        for (Job& job : batch) {
            // A newer job takes over the place of a waiting one with the same name; one already in
            // hand is left to finish first.
            const auto same = std::ranges::find(waiting_, job.name, &Job::name);
            (same == waiting_.end() ? waiting_.emplace_back() : *same) = std::move(job);
        }
    }
    changed_.notify_all();
}

bool FileWriter::pending(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::count(in_hand_, name, &Job::name) + std::ranges::count(waiting_, name, &Job::name) >
           0;
}

void FileWriter::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && in_hand_.empty(); });
}

bool FileWriter::has_failures() const {
    const std::lock_guard lock(mutex_);
    return !failures_.empty();
}

std::vector<std::string> FileWriter::take_failures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

std::set<std::string> FileWriter::unsaved() const {
    const std::lock_guard lock(mutex_);
    return unsaved_;
}

void FileWriter::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        // Tested instead of closing_, so that jobs still waiting at the end are done before the
        // thread stops.
        if (waiting_.empty()) return;
        std::swap(in_hand_, waiting_);

        // Other threads only read in_hand_, so it needs no lock here, and pending() and wait()
        // still see the jobs.
        lock.unlock();
        std::vector<std::string> failed;
        for (const Job& job : in_hand_) {
            if (!carry_out(job)) failed.push_back(job.name);
        }
        lock.lock();

        failures_.insert(failures_.end(), failed.begin(), failed.end());
        // A success clears the mark of an earlier failure; names that failed now are put back
        // next.
        for (const Job& job : in_hand_) unsaved_.erase(job.name);
        unsaved_.insert(failed.begin(), failed.end());
        in_hand_.clear();
        changed_.notify_all();
    }
}

}  // namespace vyx
