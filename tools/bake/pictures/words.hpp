#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/source_error.hpp"

// The small notations that manifests and parts share.
namespace vyx::bake {

std::string_view trimmed(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators. What stands in {braces} is never split.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

/// Nothing unless the whole text is a number.
std::optional<double> to_number(std::string_view text);
double number_at(std::string_view text, const Place& place);

/// Whether a list such as "0,2-5,9-" holds the frame.
bool in_ranges(std::string_view ranges, int frame, const Place& place);

/// Whether a name fits a pattern with * and ?.
bool matches(const std::string& pattern, const std::string& name);

/// One `key=value` word.
struct Setting {
    std::string key;
    std::string value;
};

std::vector<Setting> read_settings(std::string_view text, const Place& place);

}  // namespace vyx::bake
