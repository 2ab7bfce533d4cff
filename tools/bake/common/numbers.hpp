#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/common/source_error.hpp"

namespace vyx::bake {

/// A `numbers.txt`: a name a line, numbered by its line from 1. A line of "-" keeps its number unused.
class Numbers {
public:
    /// A missing file is an empty list. Throws SourceError on a name that is listed twice.
    explicit Numbers(std::filesystem::path file);

    /// Throws SourceError, at the place where the name is declared, when it is not listed.
    int of(const std::string& name, const Place& declared) const;

    /// Adds the names that are not listed yet to the end of the file, and returns how many those were.
    int append_missing(const std::vector<std::string>& names);

private:
    std::filesystem::path file_;
    std::vector<std::string> lines_;
    std::map<std::string, int> numbers_;
};

}  // namespace vyx::bake
