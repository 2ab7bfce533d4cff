/*
 * Reads and writes whole files as bytes, and turns a failed read or write of the contents into a
 * SourceError that names the path.
 */
#include "bake/common/files.hpp"

#include <algorithm>
#include <fstream>
#include <random>

#include "bake/common/source_error.hpp"

namespace vyx::bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // On an error file_size() returns the largest value of its type, which must not become the
    // length of the string.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(bytes.data(), std::ssize(bytes))) throw SourceError({path}, "cannot be read");
    return bytes;
}

void write_file(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The draft lies beside its target, so that the rename stays within one file system. The
    // random part keeps writers of the same path apart.
    const fs::path draft = fmt::format("{}.{:x}.tmp", path.string(), std::random_device{}());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a full disk shows up in the check below, before the old file is
    // replaced.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw SourceError({path}, "cannot be written");
    }
    fs::rename(draft, path);
}

void write_if_changed(const fs::path& path, std::string_view bytes) {
    if (!fs::exists(path) || read_file(path) != bytes) write_file(path, bytes);
}

std::vector<fs::path> files_under(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) paths.push_back(entry.path());
    }
    // Directories are walked in no specified order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace vyx::bake
