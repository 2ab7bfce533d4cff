/*
 * Keeps two texts in the bulletin table, one row per topic, and serves a built-in default until
 * one is posted. The setters check what is particular to their text, then go through `post`, which
 * checks what both share and replaces the row. A text that is turned down throws before the write,
 * so the earlier one stays up.
 */
#include "server/web/bulletin.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "wire/web_replies.hpp"

namespace vyx::server {
namespace {

/// The game goes online only after a news text that is long enough, so there always is one.
constexpr const char* default_news = "Welcome, survivor!#Good luck out there.";
constexpr const char* default_version_record = "1.4.0,";

std::string posted(Database& database, std::string_view topic, const char* otherwise) {
    return database.value("SELECT text FROM bulletin WHERE topic = ?", {topic}).value_or(otherwise);
}

void post(Database& database, std::string_view topic, std::string_view text) {
    if (text.size() > max_reply_length || text.find('|') != text.npos) {
        throw std::invalid_argument(
            fmt::format("the {} must fit {} bytes and hold no \"|\"", topic, max_reply_length));
    }
    database.run("INSERT OR REPLACE INTO bulletin (topic, text) VALUES (?, ?)", {topic, text});
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", two bytes long,
// counts as one.
std::ptrdiff_t count_characters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; });
}

/// The main menu's panel breaks no line by itself, and a longer one runs out of it.
constexpr std::ptrdiff_t longest_news_line = 30;

bool has_long_line(std::string_view news) {
    for (std::size_t start = 0; start <= news.size();) {
        // Without the `min`, a last line with no "#" would leave `end` at `npos`, and `end + 1`
        // would wrap to 0 and loop forever. The default news gives lines of 18 and 20 characters,
        // then `start` is 40, past its size of 39.
        const std::size_t end = std::min(news.find('#', start), news.size());
        if (count_characters(news.substr(start, end - start)) > longest_news_line) return true;
        start = end + 1;
    }
    return false;
}

// Checks the part before the first dot, then itself on the rest: "1.4.1" leaves "4.1", then "1".
bool is_dotted_number(std::string_view text) {
    const std::size_t dot = text.find('.');
    return parse_whole_amount(text.substr(0, dot)) &&
           (dot == text.npos || is_dotted_number(text.substr(dot + 1)));
}

}  // namespace

std::string news(Database& database) {
    return answer(posted(database, "news", default_news));
}

void set_news(Database& database, std::string text) {
    // Done first, so that the line check below sees these breaks too.
    std::ranges::replace(text, '\n', '#');
    if (count_characters(text) < wire::shortest_news || text.front() == '<') {
        throw std::invalid_argument(
            fmt::format("the news must be at least {} characters and not start with \"<\", or games take the "
                        "server to be down",
                        wire::shortest_news));
    }
    if (has_long_line(text)) {
        throw std::invalid_argument(
            fmt::format("a line of the news fits {} characters: break it with \"#\"", longest_news_line));
    }
    post(database, "news", text);
}

std::string version_record(Database& database, const Request& request) {
    if (request["request"] != "get-score" || request["db_table"] != "vyx_version") return refusal;
    // The bar ends the record, which is why `post` allows none inside it.
    return posted(database, "version record", default_version_record) + '|';
}

void set_version_record(Database& database, std::string_view version, std::string_view message) {
    if (!is_dotted_number(version)) throw std::invalid_argument("a version is dotted numbers, such as 1.4.1");
    // The comma parts version from message, as in "1.4.1,Bug fixes".
    if (message.find(',') != message.npos) throw std::invalid_argument("the message cannot hold a comma");
    post(database, "version record", fmt::format("{},{}", version, message));
}

}  // namespace vyx::server
