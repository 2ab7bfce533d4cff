#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/common/toml.hpp"
#include "bake/pictures/markup.hpp"
#include "bake/pictures/names.hpp"

namespace vyx::bake {

/// Everything under the sprites folder, parsed and found by name.
class Library {
public:
    struct Declaration {
        std::string name;
        const toml::table* table;
    };

    /// Reads the manifests, which is all that ids need.
    explicit Library(const std::filesystem::path& folder);
    Library(const Library&) = delete;

    void read_parts();

    const toml::table* find_sprite(std::string_view name) const;

    std::vector<Declaration> sprites;  ///< In the order of their files and lines.
    Names<toml::table> templates;
    Names<toml::table> rigs;
    Names<toml::table> animations;
    Names<toml::table> finishes;
    Names<std::string> palette;
    Names<Element> parts;

private:
    void add_manifest(const toml::table& manifest);
    void add_sprite(const std::string& name, const toml::table& table);
    void add_parts(const Element& element);

    std::filesystem::path folder_;
    std::deque<toml::table> manifests_;
    std::vector<Element> part_files_;
    std::map<std::string, const toml::table*, std::less<>> sprites_by_name_;
};

}  // namespace vyx::bake
