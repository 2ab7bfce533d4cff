/*
 * Stores codes by fingerprint only and pays each out once. Issuing inserts a row, and redeeming
 * marks it with the player's name.
 */
#include "server/web/codes.hpp"

#include <stdexcept>

#include "server/secrets.hpp"

namespace vyx::server {
namespace {

/// The redeem dialog needs the bar, which the other refusals go without.
constexpr const char* invalid_code = "-1|";

}  // namespace

void Codes::issue(std::string_view code, std::string_view points) {
    // Text that does not parse becomes 0 and fails like a real 0.
    const std::int64_t amount = parse_whole_amount(points).value_or(0);
    if (amount < 1) throw std::invalid_argument("the points must be a positive whole number");
    if (!is_word(code, 4, 30, "-"))
        throw std::invalid_argument("a code is 4 to 30 letters, digits and hyphens");

    const auto added = database_.value(
        "INSERT INTO codes (code_hash, points) VALUES (?, ?) ON CONFLICT DO NOTHING RETURNING 1",
        {Blob{fingerprint(code)}, amount});
    if (!added) throw std::invalid_argument("that code has been issued before");
}

std::string Codes::redeem(const Request& request) {
    if (!is_player_name(request["inputUser"]) || !guesses_.admits(request.client)) return invalid_code;

    // One statement both finds and claims the code, so two players entering it together cannot
    // both be paid.
    const auto points = database_.value(
        "UPDATE codes SET redeemed_by = ? WHERE code_hash = ? AND redeemed_by IS NULL RETURNING points",
        {request["inputUser"], Blob{fingerprint(request["inputCode"])}});
    if (!points) return invalid_code;
    // Only a paid code gives the guess back; unknown and spent ones stay counted.
    guesses_.forgive(request.client);
    return *points + '|';
}

}  // namespace vyx::server
