/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it, with its
 * contents, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vyx {

/// An empty folder that lasts as long as this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vyx-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder can be made");
        // mkdtemp has overwritten the X's in place, so this is now the real name.
        path_ = pattern;
    }
    ~TempFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace vyx
