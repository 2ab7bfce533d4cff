#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/words.hpp"

namespace vyx::bake {

/// An element of a part file, or a run of text inside one.
struct Element {
    std::string tag;  ///< Empty for text.
    std::string text;
    std::vector<Setting> attributes;
    std::vector<Element> children;
    Place place;
    std::uint64_t seed = 0;  ///< For `rand`. Edits outside the enclosing part leave it alone.

    const std::string* attribute(std::string_view name) const;
};

/// Reads a part file. That is XML, but for a bare `<` in values, which arithmetic needs. Entities stay as
/// written.
Element read_markup(std::string_view text, const std::string& file);

}  // namespace vyx::bake
