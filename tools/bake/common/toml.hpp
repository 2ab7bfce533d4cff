#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "bake/common/source_error.hpp"

// Reading manifests. Whatever has the wrong form throws a SourceError that names its line.
namespace vyx::bake {

toml::table read_toml(const std::filesystem::path& path);

Place place_of(const toml::node& node);

double as_number(const toml::node& node);
int as_integer(const toml::node& node, int lowest, int highest);
bool as_bool(const toml::node& node);
const std::string& as_text(const toml::node& node);
const toml::table& as_table(const toml::node& node);
std::vector<double> as_numbers(const toml::node& node, std::size_t count);

/// The items of an array; any other value counts as a list of one.
std::vector<const toml::node*> as_list(const toml::node& node);

const toml::node& required(const toml::table& table, std::string_view key);

/// Catches misspelt keys.
void allow_only(const toml::table& table, std::initializer_list<std::string_view> keys);

}  // namespace vyx::bake
