#pragma once

#include "server/database.hpp"
#include "server/secrets.hpp"
#include "server/throttle.hpp"
#include "server/web/request.hpp"

namespace vyx::server {

/// Cloud accounts: a name, a password, and the profile last uploaded.
class Accounts {
public:
    /// The most that an account's profile takes.
    static constexpr std::size_t max_profile_bytes = 16384;

    explicit Accounts(Database& database) : database_(database) {}

    std::string create(const Request& request);
    std::string log_in(const Request& request);
    std::string save_profile(const Request& request);
    std::string minutes_played(const Request& request);

    /// Whether the request's `pass` is this account's password. A client that keeps failing, or keeps
    /// asking, is not even checked.
    bool proves(const Request& request, std::string_view name);

private:
    enum class Proof { right, wrong, unchecked };

    Proof check(const Request& request, std::string_view name);
    std::optional<std::string> password_hash(std::string_view name);

    Database& database_;
    Throttle failed_logins_;
    /// A person needs a few accounts an hour, and each costs a hash.
    Throttle registrations_{5, std::chrono::minutes(12)};
    /// Every password check that a client asks for, right passwords included: they cost it nothing to repeat.
    Throttle hashes_{20, std::chrono::seconds(3)};
    RememberedProofs proofs_;
};

}  // namespace vyx::server
