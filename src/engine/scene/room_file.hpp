#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vyx {

/// One line of a room file: a name, then words and `key=value` settings. A line that ends in `{` owns the
/// lines up to a lone `}` as its body. Whatever cannot be read throws an AssetError with the file and line.
class Directive {
public:
    std::string name;
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> settings;
    std::vector<std::string> body;
    std::string where;  ///< "file:line"

    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const;
    bool has(std::string_view key) const { return settings.contains(key); }
    std::string text(std::string_view key, std::string_view otherwise = {}) const;
    double real(std::string_view key, double otherwise) const;
    int whole(std::string_view key, int otherwise) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    double to_number(std::string_view text) const;
};

/// Outside a body, blank lines and everything from a word that starts with `#` are skipped.
std::vector<Directive> parse_room_file(std::string_view text, std::string_view file_name);

}  // namespace vyx
