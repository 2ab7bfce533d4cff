#pragma once

// Queries and form bodies of the web service: `key=value` pairs joined by "&".

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vyx::wire {

/// Keys and values, in order.
using Form = std::vector<std::pair<std::string, std::string>>;

/// Letters, digits and `-._~` pass; every other byte becomes `%XX`. Fit for a value or for one path segment.
std::string percent_encode(std::string_view text);

/// Undoes `%XX` and reads "+" as a space. A "%" that starts no escape stays as it is.
std::string percent_decode(std::string_view text);

std::string encode_form(const Form& form);
Form decode_form(std::string_view text);

}  // namespace vyx::wire
