#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/entity.hpp"
#include "game/online/web_service.hpp"

namespace vyx {

// The score database, which holds the record of the latest version.

RequestId sc_server_get(std::string_view request, std::string_view table);
RequestId sc_server_post(std::string_view request, std::string_view table, std::string_view name,
                         double score);
/// The comma-separated fields of one of its replies, less the closing character.
std::vector<std::string> sc_server_save_data(std::string reply);

/// Compares field by field: 1.5 is newer than 1.4.9. A text that is no dotted number is newer than nothing.
bool is_newer_version(std::string_view candidate, std::string_view current);

/// Tells the player if there is a newer version of the game. The news panel makes one in each run, once the
/// service has answered.
class obj_version_checker final : public Entity {
public:
    /// Whether a checker has had its answer in this run.
    static bool has_answered();

private:
    void on_create() override { record.await(sc_server_get("get-score", "vyx_version")); }
    void on_http(const HttpReply& reply) override;
    /// The news comes while the login's questions may be up: the message waits for them.
    void on_step() override;

    PendingRequest record;
    std::optional<std::string> announcement;
};

}  // namespace vyx
