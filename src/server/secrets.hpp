#pragma once

// Everything that the server asks of libsodium.

#include <array>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace vyx::server {

/// Salted Argon2id. A hash takes about 100 ms and 64 MiB, so callers wait for one of a few turns, shared out
/// by `client` (from `client_key`); when there is none, there is no hash, and the match is not known.
std::optional<std::string> hash_password(std::string_view password, const std::string& client);
std::optional<bool> password_matches(const std::string& hash, std::string_view password,
                                     const std::string& client);

/// Passwords proved right lately, so that proving one again costs no hash. Each is kept as a digest of the
/// stored hash, the name and the password under a key that the process makes at start and never stores:
/// a new password or a new account under the name, which comes with a new hash, is not taken for the old.
class RememberedProofs {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::ptrdiff_t most_kept = 4096;
    static constexpr std::chrono::minutes longest_kept{10};

    RememberedProofs();
    ~RememberedProofs();
    RememberedProofs(const RememberedProofs&) = delete;
    RememberedProofs& operator=(const RememberedProofs&) = delete;

    /// Whether the password was proved for the account with this hash and name, lately.
    bool hold(std::string_view hash, std::string_view name, std::string_view password,
              Clock::time_point now = Clock::now());
    void remember(std::string_view hash, std::string_view name, std::string_view password,
                  Clock::time_point now = Clock::now());

private:
    using Key = std::array<unsigned char, 32>;

    std::string digest(std::string_view hash, std::string_view name, std::string_view password) const;
    void forget_old(Clock::time_point now);

    Key key_{};
    std::mutex mutex_;
    std::unordered_set<std::string> proved_;
    /// Oldest first.
    std::deque<std::pair<Clock::time_point, std::string>> in_order_;
};

/// A quick, unsalted hash, for looking a secret up without storing it.
std::string fingerprint(std::string_view secret);

/// Letters and digits that are hard to mistake for each other.
std::string random_code();

/// 128 random bits, in hexadecimal digits.
std::string random_proof();
/// Whether two secrets are the same, in a time that tells nothing of where they differ.
bool same_secret(std::string_view secret, std::string_view other);

std::optional<std::string> decode_base64(std::string_view text);

}  // namespace vyx::server
