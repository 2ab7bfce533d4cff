/*
 * Tells the lobby where the relay is and which games are open. The list is rebuilt and cut into
 * pages on each request, so a page number holds only for the games open at that moment.
 */
#include "server/web/game_list.hpp"

#include <fmt/format.h>

#include "server/relay/relay.hpp"
#include "wire/web_replies.hpp"

namespace vyx::server {
namespace {

/// Separators are taken out of the name. It still finds its game, as only letters and digits are compared.
std::string entry(const OpenGame& game, std::string_view address) {
    std::string name = game.name;
    // As `unsigned char`, bytes from 0x80 up compare above the space, so UTF-8 letters stay in the
    // name.
    std::erase_if(name, [](unsigned char c) { return c == ',' || c == '|' || c == '#' || c < ' '; });
    return fmt::format("{},{},{},{},", name, game.locked ? wire::password_marker : wire::no_password, address,
                       game.id);
}

}  // namespace

std::string relay_address(const Relay* relay) {
    return answer(relay && relay->has_room() ? relay->public_address() : wire::no_relay);
}

std::string game_list(const Relay* relay, const Request& request) {
    if (!relay) return refusal;

    std::vector<std::string> pages;
    for (const OpenGame& game : relay->open_games()) {
        if (game.version != request["version"]) continue;
        const std::string text = entry(game, relay->public_address());
        // An entry is never split: if the limit were 100, entries of 40 bytes would go two to a
        // page.
        if (pages.empty() || pages.back().size() + text.size() > max_reply_length) pages.emplace_back();
        pages.back() += text;
    }
    const std::int64_t page = parse_whole_amount(request["page"]).value_or(1);
    // Without a matching game there are no pages, so even page 1 is refused.
    return page >= 1 && page <= std::ssize(pages) ? answer(pages[page - 1]) : refusal;
}

}  // namespace vyx::server
