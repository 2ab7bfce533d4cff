/*
 * Holds the list twice: lines_ is the file as it stands, numbers_ finds a name's number. The
 * length of lines_ is the highest number in use, so both must grow together.
 */
#include "bake/common/numbers.hpp"

#include <sstream>

#include <fmt/format.h>

#include "bake/common/files.hpp"

namespace vyx::bake {

Numbers::Numbers(std::filesystem::path file) : file_(std::move(file)) {
    std::istringstream text(std::filesystem::exists(file_) ? read_file(file_) : "");
    for (std::string name; std::getline(text, name);) {
        // Blank lines and "-" are kept too, as they take up a number: after "a", "-", "b" the
        // number of "b" is 3.
        lines_.push_back(name);
        if (name.empty() || name == "-") continue;
        const int number = static_cast<int>(lines_.size());
        const auto [first, is_new] = numbers_.emplace(name, number);
        if (!is_new) {
            throw SourceError({file_, number}, "{} is already on line {}: put \"-\" in its place here", name,
                              first->second);
        }
    }
}

int Numbers::of(const std::string& name, const Place& declared) const {
    const auto found = numbers_.find(name);
    if (found == numbers_.end()) {
        throw SourceError(declared, "{} has no number: add it to the end of {} (the `number` command does)",
                          name, file_.string());
    }
    return found->second;
}

int Numbers::append_missing(const std::vector<std::string>& names) {
    int added = 0;
    for (const std::string& name : names) {
        // A name that is listed, or that came earlier in `names`, is refused here and adds no
        // line. With 3 lines, the next new name gets 4.
        if (!numbers_.emplace(name, static_cast<int>(lines_.size()) + 1).second) continue;
        lines_.push_back(name);
        ++added;
    }
    if (added > 0) write_file(file_, fmt::format("{}\n", fmt::join(lines_, "\n")));
    return added;
}

}  // namespace vyx::bake
