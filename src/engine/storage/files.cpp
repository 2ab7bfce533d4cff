/*
 * Gives access to the files of one folder, with writes gathered in changes_ and handed to the
 * writer thread by commit(). Operations that need the disk up to date flush first, or settle the
 * one path they are about. Ini files stay parsed in inis_, and their on_change handlers note a
 * change here, so that the text is produced only at the commit. Whatever alters a file by another
 * way also parses its ini again, which keeps the two in step.
 */
#include "engine/storage/files.hpp"

#include <algorithm>
#include <utility>

#include "engine/storage/disk.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/text/text.hpp"

namespace vyx {

namespace fs = std::filesystem;

Files::Files(fs::path folder) : folder_(std::move(folder)), writer_(std::make_unique<FileWriter>()) {}

Files::~Files() {
    // A disk that was full earlier may have room now.
    flush();
    // Only ini files can be tried again, as their content is still in memory. An empty one is
    // passed over, so a file that was to be removed is not written anew.
    for (const std::string& path : writer_->unsaved()) {
        const auto known = inis_.find(path);
        if (known != inis_.end() && !known->second.sections().empty()) known->second.on_change();
    }
    // Nothing waits here: destroying writer_ finishes the jobs.
    commit();
}

IniFile& Files::ini(std::string_view path) {
    if (const auto known = inis_.find(path); known != inis_.end()) return known->second;
    // The entry must exist before reload_ini(), which does nothing for a path it does not find.
    // Map entries do not move, so the reference and the iterators held by the handlers stay good.
    IniFile& file = inis_[std::string(path)];
    reload_ini(path);
    return file;
}

void Files::write(std::string_view path, std::string bytes) {
    enqueue(path, std::move(bytes));
}
void Files::discard(std::string_view path) {
    enqueue(path, std::nullopt);
}

bool Files::save(std::string_view path, std::string_view bytes) {
    // Otherwise an older write of the same path, still queued, could land after this one and undo
    // it.
    flush();
    const auto place = locate(path);
    if (!place || !replace_file(*place, bytes)) return false;
    reload_ini(path);
    return true;
}

bool Files::copy(std::string_view from, std::string_view to) {
    auto bytes = read(from);
    return bytes && save(to, *bytes);
}

bool Files::rename(std::string_view from, std::string_view to) {
    flush();
    const auto old_place = locate(from);
    const auto new_place = locate(to);
    if (!old_place || !new_place) return false;
    std::error_code error;
    fs::create_directories(new_place->parent_path(), error);
    fs::rename(*old_place, *new_place, error);
    if (error) return false;
    // The old path has no file any more, so its ini becomes empty, while the new path's ini takes
    // on the moved content.
    reload_ini(from);
    reload_ini(to);
    return true;
}

bool Files::remove(std::string_view path) {
    flush();
    const auto place = locate(path);
    if (!place) return false;
    std::error_code error;
    fs::remove(*place, error);
    if (error) return false;
    reload_ini(path);
    return true;
}

std::optional<std::string> Files::read(std::string_view path, std::size_t max_bytes) {
    settle(path);
    const auto place = locate(path);
    return place ? read_file(*place, max_bytes) : std::nullopt;
}

bool Files::exists(std::string_view path) {
    settle(path);
    const auto place = locate(path);
    std::error_code error;
    return place && fs::exists(*place, error);
}

std::vector<std::string> Files::list(std::string_view folder) {
    // A queued job for some other path may add or remove a name in this folder, so settling one
    // path is not enough.
    flush();
    std::vector<std::string> names;
    const auto place = locate(folder);
    if (!place) return names;
    std::error_code error;
    for (fs::directory_iterator entry(*place, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code unknown_kind;
        if (entry->is_regular_file(unknown_kind)) names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

void Files::commit() {
    if (changes_.empty()) return;
    std::vector<FileWriter::Job> batch;
    for (Change& change : std::exchange(changes_, {})) {
        // However many keys were set since the last commit, the ini is turned into text once, as
        // it stands now.
        if (change.from_ini) change.bytes = inis_.at(change.path).serialise();
        // A path that locate() refuses becomes a job without a place, so it shows up among the
        // failures like a failed write.
        batch.push_back({change.path, locate(change.path), std::move(change.bytes)});
    }
    writer_->add(std::move(batch));
}

bool Files::flush() {
    commit();
    writer_->wait();
    return !writer_->has_failures();
}

std::vector<std::string> Files::take_failures() {
    return writer_->take_failures();
}

std::optional<fs::path> Files::locate(std::string_view path) const {
    const auto is_plain = [](std::string_view part) { return !part.empty() && part != "." && part != ".."; };
    if (path.ends_with('/')) path.remove_suffix(1);
    // An empty part is refused too: joining an absolute path such as "/a" to folder_ would drop
    // the folder altogether.
    if (path.find('\0') != path.npos || !std::ranges::all_of(split(path, '/'), is_plain)) return {};
    return folder_ / path;
}

void Files::note(Change change) {
    // A later change replaces the earlier one but keeps its position: writing a, b and a again
    // leaves a, b, with the second bytes for a.
    const auto same = std::ranges::find(changes_, change.path, &Change::path);
    (same == changes_.end() ? changes_.emplace_back() : *same) = std::move(change);
}

void Files::enqueue(std::string_view path, std::optional<std::string> bytes) {
    if (const auto known = inis_.find(path); known != inis_.end()) {
        known->second.parse(bytes.value_or(""));
        // The whole content is known now, so a handler that failed because the file was unreadable
        // must give way. If a key is set before the commit, this one replaces the raw bytes noted
        // below with the ini's text.
        known->second.on_change = [this, known] { note({.path = known->first, .from_ini = true}); };
    }
    note({.path = std::string(path), .bytes = std::move(bytes)});
}

void Files::settle(std::string_view path) {
    // Waits just when this path has a change noted or a job under way, so other reads do not stall
    // on the writer.
    if (std::ranges::count(changes_, path, &Change::path) > 0 || writer_->pending(path)) flush();
}

void Files::reload_ini(std::string_view path) {
    const auto known = inis_.find(path);
    if (known == inis_.end()) return;
    // A missing file and one that cannot be read both give an empty ini; exists() tells them apart
    // for the handler below. A file over the default limit of 16 << 20 bytes counts as unread.
    const auto text = read(path);
    known->second.parse(text.value_or(""));
    // A file that is there but could not be read is not written over with defaults: its changes fail.
    known->second.on_change = [this, known, unread = !text && exists(path)] {
        if (unread) {
            writer_->add({{.name = known->first}});  // A job with no place, which fails.
        } else {
            note({.path = known->first, .from_ini = true});
        }
    };
}

}  // namespace vyx
