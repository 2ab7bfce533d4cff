/*
 * Turns the text of a room file into directives and reads typed values from them.
 * `parse_room_file` goes down the lines, `read_words` sorts the words of a line, and the
 * `Directive` methods convert values only when asked, so a bad number fails at its use and not
 * while parsing.
 */
#include "engine/scene/room_file.hpp"

#include <fmt/core.h>

#include "engine/assets/catalog.hpp"
#include "engine/math/numbers.hpp"
#include "engine/text/text.hpp"

namespace vyx {
namespace {

void read_words(std::string_view line, Directive& directive) {
    for (const std::string_view word : split(line, ' ')) {
        if (word.starts_with('#')) break;
        if (word.empty()) continue;
        if (directive.name.empty()) {
            directive.name = word;
        } else if (const auto equals = word.find('='); equals != word.npos && equals > 0) {
            // Only the first `=` splits: `a=b=c` sets `a` to `b=c`. When a key comes twice, the
            // first value stays.
            directive.settings.emplace(word.substr(0, equals), word.substr(equals + 1));
        } else {
            directive.words.emplace_back(word);
        }
    }
}

}  // namespace

const std::string& Directive::word(std::size_t index) const {
    if (index >= words.size()) fail(fmt::format("'{}' needs at least {} values", name, index + 1));
    return words[index];
}

double Directive::number(std::size_t index) const {
    return to_number(word(index));
}

std::string Directive::text(std::string_view key, std::string_view otherwise) const {
    const auto setting = settings.find(key);
    return setting == settings.end() ? std::string(otherwise) : setting->second;
}

double Directive::real(std::string_view key, double otherwise) const {
    // `otherwise` stands in only for a missing key; a value that is no number fails.
    return has(key) ? to_number(text(key)) : otherwise;
}

int Directive::whole(std::string_view key, int otherwise) const {
    return round_even(real(key, otherwise));
}

void Directive::fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", where, problem));
}

double Directive::to_number(std::string_view text) const {
    const auto value = parse_real(text);
    if (!value) fail(fmt::format("'{}' is not a number", text));
    return *value;
}

std::vector<Directive> parse_room_file(std::string_view text, std::string_view file_name) {
    std::vector<Directive> directives;
    const auto lines = split_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Directive directive;
        directive.where = fmt::format("{}:{}", file_name, i + 1);
        read_words(trimmed(lines[i]), directive);
        if (directive.name.empty()) continue;

        if (!directive.words.empty() && directive.words.back() == "{") {
            directive.words.pop_back();
            // Body lines are kept as they are, comments and indents included, and inner braces are
            // not counted: the first lone `}` ends the body. `i` stops on that line and the outer
            // loop steps past it.
            for (++i; i < lines.size() && trimmed(lines[i]) != "}"; ++i)
                directive.body.emplace_back(lines[i]);
            if (i == lines.size()) directive.fail("'{' is never closed");
        }
        directives.push_back(std::move(directive));
    }
    return directives;
}

}  // namespace vyx
