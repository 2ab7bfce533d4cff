/*
 * Turns a folder of manifests and drawings into lookups by name. The constructor parses the
 * `.toml` files and files their tables by kind, and a key that is no kind declares a sprite. The
 * `.svg` files wait until `read_parts`, so `parts` is empty before that call. The lookups hold
 * pointers into `manifests_` and `part_files_`, so neither container may move or drop its elements
 * while the library is in use.
 */
#include "bake/pictures/library.hpp"

#include <algorithm>
#include <cctype>

#include "bake/common/files.hpp"
#include "bake/common/parallel.hpp"

namespace vyx::bake {
namespace {

void add_tables(Names<toml::table>& names, const toml::table& tables) {
    for (const auto& [name, table] : tables) names.add(std::string(name), place_of(table), as_table(table));
}

bool is_identifier(std::string_view name) {
    return !name.empty() && std::isalpha(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name,
                               [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

}  // namespace

Library::Library(const std::filesystem::path& folder)
    : templates("template or sprite", folder.native()),
      rigs("rig", folder.native()),
      animations("animation", folder.native()),
      finishes("finish", folder.native()),
      palette("colour", folder.native()),
      parts("part", folder.native()),
      folder_(folder) {
    if (!is_directory(folder)) throw SourceError({folder}, "is not a folder");
    // A deque never moves its elements when it grows at the end, so the pointers taken from
    // earlier manifests stay good.
    for (const auto& path : files_under(folder, ".toml"))
        add_manifest(manifests_.emplace_back(read_toml(path)));
}

void Library::read_parts() {
    const auto paths = files_under(folder_, ".svg");
    // Sized before the jobs start, so that each job writes its own slot and nothing is reallocated
    // under the others.
    part_files_.resize(paths.size());
    parallel_for(paths.size(),
                 [&](std::size_t i) { part_files_[i] = read_markup(read_file(paths[i]), paths[i]); });
    // Names are added on one thread after the parsing, so entries follow the order of `paths` and
    // not the order in which jobs finish.
    for (const Element& file : part_files_) add_parts(file);
}

const toml::table* Library::find_sprite(std::string_view name) const {
    const auto found = sprites_by_name_.find(name);
    return found == sprites_by_name_.end() ? nullptr : found->second;
}

void Library::add_manifest(const toml::table& manifest) {
    // Sprites before this index came from earlier manifests and keep their places; the sort below
    // touches only the new ones.
    const auto known = std::ssize(sprites);
    for (const auto& [key, node] : manifest) {
        const toml::table& table = as_table(node);
        if (key == "template") {
            add_tables(templates, table);
        } else if (key == "rig") {
            add_tables(rigs, table);
        } else if (key == "anim") {
            add_tables(animations, table);
        } else if (key == "finish") {
            add_tables(finishes, table);
        } else if (key == "palette") {
            for (const auto& [name, colour] : table)
                palette.add(std::string(name), place_of(colour), as_text(colour));
        } else {
            add_sprite(std::string(key), table);
        }
    }
    // A TOML table is walked in the order of its keys, so the order of lines has to be restored.
    std::ranges::stable_sort(sprites.begin() + known, sprites.end(), {},
                             [](const Declaration& sprite) { return sprite.table->source().begin.line; });
}

void Library::add_sprite(const std::string& name, const toml::table& table) {
    if (!is_identifier(name)) throw SourceError(place_of(table), "`{}` cannot be a name in C++", name);
    // One map serves the whole folder: the same sprite name in two files is an error, while the
    // other kinds may repeat a name across files.
    const auto [first, is_new] = sprites_by_name_.emplace(name, &table);
    if (!is_new)
        throw SourceError(place_of(table), "{} is already at {}", name, place_of(*first->second).text());
    sprites.push_back({name, &table});
}

// Walks the whole tree, so a part can lie inside another part and be found by its own id.
void Library::add_parts(const Element& element) {
    if (const std::string* id = element.attribute("id")) parts.add(*id, element.place, element);
    for (const Element& child : element.children) add_parts(child);
}

}  // namespace vyx::bake
