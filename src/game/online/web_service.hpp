#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.hpp"
#include "wire/form.hpp"

// How the game asks its web service, and reads the answers. docs/server.md lists the endpoints.
namespace vyx {

/// Where a request goes. Each of these is a setting of the build; one that is left unset is served by the
/// game's own web service.
enum class Host {
    service,
    score_database,  ///< Holds the record of the latest version.
    information,     ///< A static page that stands in for it on some tables.
    legacy,          ///< Kept the accounts' numbers in the older scheme.
};

/// The address of a path of `wire::web_path` on one of the hosts.
std::string service_url(std::string_view path, Host host = Host::service);

RequestId service_get(std::string_view path, const wire::Form& query = {}, Host host = Host::service);
RequestId service_post(std::string_view path, const wire::Form& query, const wire::Form& body);

/// A request whose reply is awaited. Every entity sees every reply; this picks out the right one.
class PendingRequest {
public:
    void await(RequestId request) { awaited = request; }
    void give_up() { awaited = RequestId::none; }
    bool waiting() const { return awaited != RequestId::none; }
    /// Whether this is the awaited reply. If so, the wait is over.
    bool answered_by(const HttpReply& reply);

private:
    RequestId awaited = RequestId::none;
};

/// What `scr_cloud_encrypt` makes of a refusal.
inline constexpr std::string_view refused = "NULL";

/// Whether a reply is too short to be an answer, as the service's refusal is.
bool is_refusal(std::string_view reply);

/// All that stands before a reply's first bar. With nothing there, or no bar: all but its last character.
std::string_view before_bar(std::string_view reply);

/// Cuts a reply at its bar, to at most `wire::longest_answer` characters. `refused` for a reply too short to
/// be an answer.
std::string scr_cloud_encrypt(std::string_view reply);

/// The values of a text that are each followed by a comma.
std::vector<std::string> scr_cloud_open(std::string_view text);

/// The field with that index, from 0. Empty if the text has fewer.
std::string string_extract(std::string_view text, char separator, std::size_t index);

}  // namespace vyx
