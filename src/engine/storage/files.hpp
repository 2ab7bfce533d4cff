#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/ini_file.hpp"

namespace vyx {

class FileWriter;

/// The files of one folder. Every write replaces a whole file in one step, on a thread of its own, in the
/// order of the changes; every read sees the writes made before it. Paths are relative, with "/" between
/// their parts, and one that would leave the folder fails like a file that cannot be reached.
class Files {
public:
    explicit Files(std::filesystem::path folder);
    /// Waits for what is still to be written.
    ~Files();

    /// Parsed on first use and kept; changes are saved at the frame's end. Reading never creates the file.
    /// The reference stays good, and follows whatever else is done to the file through this class.
    IniFile& ini(std::string_view path);

    /// Writes at the frame's end, without waiting. A failure is reported through `take_failures`.
    void write(std::string_view path, std::string bytes);
    /// Removes without waiting.
    void discard(std::string_view path);

    // These wait for the disk, and tell at once how it went. Missing folders on the way are made.

    [[nodiscard]] bool save(std::string_view path, std::string_view bytes);
    [[nodiscard]] bool copy(std::string_view from, std::string_view to);
    /// Replaces `to` in one step.
    [[nodiscard]] bool rename(std::string_view from, std::string_view to);
    /// Removes a file or an empty folder. True when it is not there afterwards.
    bool remove(std::string_view path);
    /// Nothing when the file is missing, unreadable or longer than `max_bytes`.
    std::optional<std::string> read(std::string_view path, std::size_t max_bytes = default_limit);
    bool exists(std::string_view path);
    /// The names of the files in a folder, sorted.
    std::vector<std::string> list(std::string_view folder);

    /// Hands the changes made so far to the writer.
    void commit();
    /// Commits and waits. False while there are failures that nobody has taken.
    bool flush();
    /// The paths that could not be written since the last asking.
    std::vector<std::string> take_failures();

    /// Where a path lies on the machine.
    std::optional<std::filesystem::path> locate(std::string_view path) const;

private:
    static constexpr std::size_t default_limit = 16 << 20;

    /// A file that has changed since the last commit.
    struct Change {
        std::string path;
        bool from_ini = false;             ///< What is written is the ini file as it then stands.
        std::optional<std::string> bytes;  ///< Else these; with none, the file is removed.
    };

    void note(Change change);
    void enqueue(std::string_view path, std::optional<std::string> bytes);
    void settle(std::string_view path);
    void reload_ini(std::string_view path);

    std::filesystem::path folder_;
    std::map<std::string, IniFile, std::less<>> inis_;
    std::vector<Change> changes_;  ///< In the order of each file's first change.
    std::unique_ptr<FileWriter> writer_;
};

/// The running game's working folder.
Files& files();
inline IniFile& ini(std::string_view path) {
    return files().ini(path);
}

}  // namespace vyx
