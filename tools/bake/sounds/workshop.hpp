#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vyx::bake::sounds {

/// A temporary folder in which outside programs are run. It is removed with all that they left in it.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder_ / name; }

    /// Runs a program from the PATH in the folder, with no shell between, and returns all that it printed.
    /// Throws std::runtime_error when it cannot be started or reports a failure.
    std::string run(std::vector<std::string> command) const;

private:
    std::filesystem::path folder_;
};

}  // namespace vyx::bake::sounds
