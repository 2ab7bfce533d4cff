/*
 * Reads a TOML file into a tree and checks its values one at a time as callers ask for them. The
 * as_ functions test the type before they convert, and report a mismatch at the place of the node.
 * as_numbers() builds on as_list() and as_number(), so it shares their rules.
 */
#include "bake/common/toml.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "bake/common/files.hpp"

namespace vyx::bake {
namespace {

// The path is null for a source that was parsed without a name.
Place place_of(const toml::source_region& source) {
    return {source.path ? *source.path : "", static_cast<int>(source.begin.line)};
}

}  // namespace

toml::table read_toml(const std::filesystem::path& path) {
    try {
        return toml::parse(read_file(path), path.string());
    } catch (const toml::parse_error& error) {
        throw SourceError(place_of(error.source()), "{}", error.description());
    }
}

Place place_of(const toml::node& node) {
    return place_of(node.source());
}

double as_number(const toml::node& node) {
    if (!node.is_number()) throw SourceError(place_of(node), "expected a number");
    // Integers count as numbers too: 3 comes back as 3.0.
    return node.value_or(0.0);
}

int as_integer(const toml::node& node, int lowest, int highest) {
    const auto* value = node.as_integer();
    // The range is checked on the 64-bit value, before the cast could cut it short. A float such
    // as 3.0 is refused, as as_integer() gives null for it.
    if (!value || value->get() < lowest || value->get() > highest) {
        throw SourceError(place_of(node), "expected a whole number from {} to {}", lowest, highest);
    }
    return static_cast<int>(value->get());
}

bool as_bool(const toml::node& node) {
    if (!node.is_boolean()) throw SourceError(place_of(node), "expected true or false");
    return node.as_boolean()->get();
}

const std::string& as_text(const toml::node& node) {
    if (!node.is_string()) throw SourceError(place_of(node), "expected a text in quotes");
    // The reference points into the tree, so the parsed table must outlive it.
    return node.as_string()->get();
}

const toml::table& as_table(const toml::node& node) {
    if (!node.is_table()) throw SourceError(place_of(node), "expected a table");
    return *node.as_table();
}

std::vector<double> as_numbers(const toml::node& node, std::size_t count) {
    std::vector<double> numbers;
    // A bare 5 passes for a count of 1. An item of the wrong type is reported at its own place,
    // before the count is checked.
    for (const toml::node* item : as_list(node)) numbers.push_back(as_number(*item));
    if (numbers.size() != count) throw SourceError(place_of(node), "expected {} numbers", count);
    return numbers;
}

std::vector<const toml::node*> as_list(const toml::node& node) {
    // The pointers lead into the tree and are valid while it lives.
    if (!node.is_array()) return {&node};
    std::vector<const toml::node*> items;
    for (const toml::node& item : *node.as_array()) items.push_back(&item);
    return items;
}

const toml::node& required(const toml::table& table, std::string_view key) {
    const toml::node* value = table.get(key);
    // A missing key has no line, so the error names that of the table.
    if (!value) throw SourceError(place_of(table), "`{}` is missing", key);
    return *value;
}

void allow_only(const toml::table& table, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : table) {
        // Looks at the keys of this table alone: a nested table needs a call of its own.
        if (std::ranges::find(keys, key.str()) != keys.end()) continue;
        throw SourceError(place_of(value), "unknown key `{}`; known are: {}", key.str(),
                          fmt::join(keys, " "));
    }
}

}  // namespace vyx::bake
