#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vyx::bake {

/// 32 hexadecimal digits that stand for these bytes.
std::string content_hash(std::string_view bytes);

/// Baked results, filed under the hash of all that they were made from. Any number of threads and bakers may
/// share a folder, and it may be deleted between bakes.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The cache of all this user's checkouts: `${XDG_CACHE_HOME:-~/.cache}/vyx-revenax/KIND`.
    static Cache shared(std::string_view kind);

    /// The file that holds the result for a key from content_hash(). Calls `make` first if there is none.
    std::filesystem::path file(const std::string& key, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

}  // namespace vyx::bake
