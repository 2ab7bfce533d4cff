/*
 * Files results by content hash, so that changed input gets a new key and old results never need
 * to be invalidated.
 */
#include "bake/common/cache.hpp"

#include <array>
#include <cstdlib>

#include <fmt/format.h>
#include <sodium.h>

#include "bake/common/files.hpp"

namespace vyx::bake {

namespace fs = std::filesystem;

std::string content_hash(std::string_view bytes) {
    [[maybe_unused]] static const int fastest_code_chosen = sodium_init();
    std::array<unsigned char, 16> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

Cache Cache::shared(std::string_view kind) {
    const char* caches = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const fs::path root = caches && *caches ? fs::path(caches)
                          : home && *home   ? fs::path(home) / ".cache"
                                            : fs::current_path() / ".cache";
    return Cache(root / "vyx-revenax" / kind);
}

fs::path Cache::file(const std::string& key, const std::function<std::string()>& make) const {
    // A key "ab12..." lies in the subfolder "ab", which keeps folders small.
    const fs::path path = folder_ / key.substr(0, 2) / key;
    // For a missing file file_size() sets the error and returns a huge number, not 0, so both
    // tests are needed. Threads that miss together each call `make`, and the last write stands.
    std::error_code missing;
    // A power cut can leave an empty file behind.
    if (fs::file_size(path, missing) == 0 || missing) write_file(path, make());
    return path;
}

}  // namespace vyx::bake
