#pragma once

#include "server/database.hpp"
#include "server/throttle.hpp"
#include "server/web/request.hpp"

namespace vyx::server {

/// Redeem codes. Each pays its VYX-Points once, to whoever enters it first.
class Codes {
public:
    explicit Codes(Database& database) : database_(database) {}

    /// Throws `std::invalid_argument` for a bad amount, or a code that is malformed or was issued before.
    void issue(std::string_view code, std::string_view points);

    std::string redeem(const Request& request);

private:
    Database& database_;
    Throttle guesses_;
};

}  // namespace vyx::server
