#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vyx {

/// The thread that replaces and removes files, one after another in the order of the asking.
class FileWriter {
public:
    struct Job {
        std::string name;                            ///< What the caller knows the file as.
        std::optional<std::filesystem::path> place;  ///< With none, the job fails.
        std::optional<std::string> bytes;            ///< With none, the file is removed.
    };

    FileWriter();
    /// Finishes the jobs first.
    ~FileWriter();

    /// Batches that wait while the thread is busy are merged, so a slow disk never builds up a queue.
    void add(std::vector<Job> batch);
    bool pending(std::string_view name) const;
    void wait();
    bool has_failures() const;
    std::vector<std::string> take_failures();
    /// The files whose latest job has failed, whether or not that has been taken.
    std::set<std::string> unsaved() const;

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> waiting_;
    std::vector<Job> in_hand_;
    std::vector<std::string> failures_;
    std::set<std::string> unsaved_;
    bool closing_ = false;
    std::thread thread_;
};

}  // namespace vyx
