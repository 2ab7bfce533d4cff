/*
 * Splits a line into words once, then hands them out from the left, converted on request. The
 * constructor does all the splitting, so an open quote throws before a word is taken. The readers
 * share one index that only moves forward, and the numeric ones go through word(), so a line that
 * is too short fails the same way for each.
 */
#include "playtest/command_line.hpp"

#include <limits>

#include <fmt/core.h>

#include "engine/text/text.hpp"

namespace vyx {
namespace {

/// `line` starts after the opening quote.
std::string take_quoted(std::string_view& line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // Stepping over the backslash keeps an escaped quote from ending the text at the check
        // above.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        text += line[i];
    }
    throw PlayError("a quote is never closed");
}

}  // namespace

CommandLine::CommandLine(std::string_view line) {
    for (line = trimmed(line); !line.empty(); line = trimmed(line)) {
        if (line.front() == '"') {
            line.remove_prefix(1);
            words_.push_back(take_quoted(line));
        } else {
            // A bare word ends only at a space or a tab, so a quote in its middle is an ordinary
            // character.
            words_.emplace_back(line.substr(0, line.find_first_of(" \t")));
            line.remove_prefix(words_.back().size());
        }
    }
}

std::string CommandLine::word() {
    if (done()) throw PlayError("the line ends too soon");
    return words_[next_++];
}

bool CommandLine::take(std::string_view expected) {
    // A mismatch leaves the index alone, so a caller can try several words in turn.
    if (done() || words_[next_] != expected) return false;
    ++next_;
    return true;
}

double CommandLine::real() {
    const std::string text = word();
    const auto value = parse_real(text);
    if (!value) throw PlayError(fmt::format("'{}' is not a number", text));
    return *value;
}

int CommandLine::whole() {
    return whole(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int CommandLine::whole(int low, int high) {
    const std::string text = word();
    const auto value = parse_int(text);
    if (!value) throw PlayError(fmt::format("'{}' is not a whole number", text));
    if (*value < low || *value > high)
        throw PlayError(fmt::format("{} is not from {} to {}", text, low, high));
    return *value;
}

}  // namespace vyx
