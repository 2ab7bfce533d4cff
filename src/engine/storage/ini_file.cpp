/*
 * Keeps the sections and keys of an ini file in memory and turns them from and into text. parse()
 * replaces everything without calling on_change, while set() and erase() call it when something
 * really changed, so loading does not count as an edit. Lookups of a key go through find(), and
 * the typed getters convert its text on each call. What serialise() escapes, unescaped() restores,
 * so punctuation in names and values survives the round trip.
 */
#include "engine/storage/ini_file.hpp"

#include <charconv>
#include <cstdint>

#include <fmt/core.h>

#include "engine/math/numbers.hpp"
#include "engine/text/text.hpp"

namespace vyx {
namespace {

// A byte that could be taken for the file's own punctuation is written as \xNN.

bool breaks_value(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would be escaped throughout.
    return static_cast<std::uint8_t>(c) < ' ' || c == '\\' || c == '"';
}
bool breaks_name(char c) {
    return breaks_value(c) || c == '[' || c == ']' || c == '=' || c == ';';
}

void append_escaped(std::string& out, char c) {
    // Two digits at all times, as unescaped() takes exactly four characters: a line feed becomes
    // \x0a.
    out += fmt::format("\\x{:02x}", static_cast<std::uint8_t>(c));
}

void append_value(std::string& out, std::string_view value) {
    for (const char c : value) breaks_value(c) ? append_escaped(out, c) : out.push_back(c);
}

void append_name(std::string& out, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        // parse() trims names, so " a" would come back as "a"; it is written as \x20a. Values need
        // no such care inside their quotes.
        const bool outer_blank = name[i] == ' ' && (i == 0 || i + 1 == name.size());
        breaks_name(name[i]) || outer_blank ? append_escaped(out, name[i]) : out.push_back(name[i]);
    }
}

std::string unescaped(std::string_view text) {
    constexpr std::size_t escape_length = 4;
    std::string result;
    while (!text.empty()) {
        std::uint8_t byte = 0;
        // Both characters after \x must be hex digits, or the backslash is kept as plain text, as
        // in a path typed by hand. The result is not scanned again: a stored \x41 is written as
        // \x5cx41 and comes back as \x41, not as A.
        const bool escape = text.size() >= escape_length && text.starts_with("\\x") &&
                            std::from_chars(&text[2], text.data() + escape_length, byte, 16).ptr ==
                                text.data() + escape_length;
        result += escape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escape ? escape_length : 1);
    }
    return result;
}

template <class Map>
std::vector<std::string> names_in(const Map& map) {
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const auto& entry : map) names.push_back(entry.first);
    return names;
}

}  // namespace

void IniFile::parse(std::string_view text) {
    constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";  // Some text editors put it first.
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    sections_.clear();
    // Keys are skipped while this is null: before the first header, and after a header without its
    // closing bracket, so that they do not end up in the section above.
    Section* section = nullptr;
    for (std::string_view line : split_lines(text)) {
        line = trimmed(line);
        if (line.starts_with('[')) {
            section = line.ends_with(']') ? &sections_[unescaped(line.substr(1, line.size() - 2))] : nullptr;
            continue;
        }
        const auto equals = line.find('=');
        // The first equals sign divides the line, so a value may contain more of them; in names
        // they are escaped.
        if (!section || equals == line.npos || line.starts_with(';')) continue;
        std::string_view value = trimmed(line.substr(equals + 1));
        if (value.starts_with('"')) {
            // The size is tested because a lone quote both starts and ends with one. So k="12 is
            // skipped, while k=12 without quotes is accepted.
            if (value.size() < 2 || !value.ends_with('"'))
                continue;  // Cut short: better the default than half a number.
            value = value.substr(1, value.size() - 2);
        }
        (*section)[unescaped(trimmed(line.substr(0, equals)))] = unescaped(value);
    }
}

// Writes only sections and keys, so comments and skipped lines of the parsed text are gone once
// the file is saved.
std::string IniFile::serialise() const {
    std::string out;
    for (const auto& [name, section] : sections_) {
        out += '[';
        append_name(out, name);
        out += "]\n";
        for (const auto& [key, value] : section) {
            append_name(out, key);
            out += "=\"";
            append_value(out, value);
            out += "\"\n";
        }
    }
    return out;
}

bool IniFile::has(std::string_view section) const {
    return sections_.contains(section);
}
bool IniFile::has(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

std::string IniFile::text(std::string_view section, std::string_view key, std::string_view otherwise) const {
    const std::string* value = find(section, key);
    return value ? *value : std::string(otherwise);
}

double IniFile::real(std::string_view section, std::string_view key, double otherwise) const {
    const std::string* value = find(section, key);
    // Text that is no number counts like a missing key.
    return value ? parse_real(*value).value_or(otherwise) : otherwise;
}

int IniFile::whole(std::string_view section, std::string_view key, int otherwise) const {
    // Read as a real number first, so a value stored with a fraction is rounded rather than
    // refused.
    return round_even(real(section, key, otherwise));
}

std::vector<std::string> IniFile::sections() const {
    return names_in(sections_);
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    const auto found = sections_.find(section);
    return found == sections_.end() ? std::vector<std::string>() : names_in(found->second);
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    // Setting the same text again reports no change, so code that sets a key each frame does not
    // cause a write each frame. The comparison is of text: "1" and "1.0" differ.
    if (const std::string* old = find(section, key); old && *old == value) return;
    sections_[std::string(section)][std::string(key)] = value;
    changed();
}

void IniFile::set(std::string_view section, std::string_view key, double value) {
    set(section, key, fmt::format("{}", value + 0.0));  // Adding zero turns -0 into 0.
}

void IniFile::erase(std::string_view section) {
    if (sections_.erase(std::string(section)) > 0) changed();
}

void IniFile::erase(std::string_view section, std::string_view key) {
    const auto found = sections_.find(section);
    // A section that loses its last key stays, so has(section) remains true and its header is
    // still written.
    if (found != sections_.end() && found->second.erase(std::string(key)) > 0) changed();
}

const std::string* IniFile::find(std::string_view section, std::string_view key) const {
    const auto keys = sections_.find(section);
    if (keys == sections_.end()) return nullptr;
    const auto value = keys->second.find(key);
    // Null means that the key is missing; a key with an empty value gives a pointer to an empty
    // string, and the getters do not treat the two alike.
    return value == keys->second.end() ? nullptr : &value->second;
}

void IniFile::changed() const {
    // Runs after the content has been altered, so a handler that reads the file sees the new
    // state.
    if (on_change) on_change();
}

}  // namespace vyx
