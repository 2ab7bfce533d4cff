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

void FileWriter::add(Job job) {
    {
        const std::lock_guard lock(mutex_);
        const auto same = std::ranges::find(waiting_, job.name, &Job::name);
        (same == waiting_.end() ? waiting_.emplace_back() : *same) = std::move(job);
    }
    changed_.notify_all();
}

bool FileWriter::pending(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    return in_hand_ == name || std::ranges::find(waiting_, name, &Job::name) != waiting_.end();
}

void FileWriter::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !in_hand_; });
}

bool FileWriter::has_failures() const {
    const std::lock_guard lock(mutex_);
    return !failures_.empty();
}

std::vector<std::string> FileWriter::take_failures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void FileWriter::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        const Job job = std::move(waiting_.front());
        waiting_.pop_front();
        in_hand_ = job.name;

        lock.unlock();
        const bool done = carry_out(job);
        lock.lock();

        if (!done) failures_.push_back(job.name);
        in_hand_.reset();
        changed_.notify_all();
    }
}

}  // namespace vyx
