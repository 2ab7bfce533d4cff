#pragma once

#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace vyx::bake {

/// Where something is written in the asset sources.
struct Place {
    std::string file;
    int line = 0;  ///< 0 for the file as a whole.

    std::string text() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }
};

/// A fault in an asset source. Its text starts with "file:line: ", as a compiler's does.
class SourceError : public std::runtime_error {
public:
    template <class... Args>
    SourceError(const Place& place, fmt::format_string<Args...> message, Args&&... args)
        : std::runtime_error(place.text() + ": " + fmt::format(message, std::forward<Args>(args)...)) {}
};

}  // namespace vyx::bake
