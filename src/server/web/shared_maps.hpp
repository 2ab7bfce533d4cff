#pragma once

#include "server/web/accounts.hpp"

namespace vyx::server {

/// The maps that players have shared from the editor, with their icons and votes.
class SharedMaps {
public:
    static constexpr std::size_t max_map_bytes = 1024 * 1024;
    static constexpr std::size_t max_icon_bytes = 256 * 1024;
    static constexpr std::int64_t max_maps_per_owner = 50;
    /// What an account's maps may take together: their texts, icons and descriptions.
    static constexpr std::size_t max_bytes_per_owner = 16 * 1024 * 1024;

    SharedMaps(Database& database, Accounts& accounts);

    std::string upload(const Request& request);
    std::string vote(const Request& request);
    std::string download(const Request& request);
    std::string community_list();
    std::optional<std::string> icon(std::string_view map_name);

private:
    Database& database_;
    Accounts& accounts_;
};

}  // namespace vyx::server
