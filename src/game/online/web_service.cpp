/*
 * Builds addresses for the game's web requests, matches replies to whoever waits for them and cuts
 * their text into values. Sending returns an id, which a `PendingRequest` keeps until the reply
 * with the same id comes. The remaining functions take a reply apart at its bars and commas.
 */
#include "game/online/web_service.hpp"

#include "engine/engine.hpp"
#include "wire/web_replies.hpp"

namespace vyx {

namespace {

std::string address_of(std::string_view path, const wire::Form& query, Host host = Host::service) {
    const std::string url = service_url(path, host);
    return query.empty() ? url : url + '?' + wire::encode_form(query);
}

std::string_view base_of(Host host) {
    std::string_view base;
    switch (host) {
        case Host::service: break;
        // NOLINTNEXTLINE(bugprone-branch-clone): the build sets each address, and may leave several empty
        case Host::score_database: base = VYX_SCORE_DATABASE_URL; break;
        case Host::information: base = VYX_INFORMATION_URL; break;
        case Host::legacy: base = VYX_LEGACY_PROFILES_URL; break;
    }
    // `Host::service` leaves the base empty on purpose and so takes this same path.
    return base.empty() ? net_settings().service_url : base;
}

}  // namespace

std::string service_url(std::string_view path, Host host) {
    return fmt::format("{}/{}", base_of(host), path);
}

RequestId service_get(std::string_view path, const wire::Form& query, Host host) {
    return http().get(address_of(path, query, host));
}

RequestId service_post(std::string_view path, const wire::Form& query, const wire::Form& body) {
    return http().post(address_of(path, query), wire::encode_form(body));
}

bool PendingRequest::answered_by(const HttpReply& reply) {
    // The first test keeps an idle request from matching a reply whose id is `none`.
    if (!waiting() || reply.id != awaited) return false;
    give_up();
    return true;
}

bool is_refusal(std::string_view reply) {
    return character_count(reply) < wire::shortest_answer;
}

std::string_view before_bar(std::string_view reply) {
    const std::size_t bar = reply.find('|');
    if (bar != std::string_view::npos && bar > 0) return reply.substr(0, bar);
    // "12|ok" gives "12" above. Here "|ab" gives "|a" and "ab" gives "a", while a single character
    // is kept.
    return first_characters(reply, std::max(character_count(reply) - 1, 1));
}

std::string scr_cloud_encrypt(std::string_view reply) {
    trace(fmt::format("reply of {} bytes", reply.size()));  // Never the text: it may hold a password.
    // The refusal test looks at the whole reply, so a short value before the bar is still accepted
    // if enough follows it.
    return std::string(is_refusal(reply) ? refused
                                         : first_characters(before_bar(reply), wire::longest_answer));
}

std::vector<std::string> scr_cloud_open(std::string_view text) {
    const std::vector<std::string_view> values = split(text, ',');
    // Leaves out the piece after the last comma: "a,b,c" gives "a" and "b", and a text without a
    // comma gives nothing.
    return {values.begin(), values.end() - 1};
}

std::string string_extract(std::string_view text, char separator, std::size_t index) {
    const std::vector<std::string_view> fields = split(text, separator);
    return std::string(index < fields.size() ? fields[index] : "");
}

}  // namespace vyx
