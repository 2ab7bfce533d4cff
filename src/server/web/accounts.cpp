/*
 * Answers account requests with short reply texts, backed by the accounts table. Registration
 * checks the name, spends the client's allowances, hashes the password and inserts the row. Every
 * other request passes through `proves`, which counts a failed try in advance, lets `check` judge
 * the password, and takes the count back unless it was wrong. The hash allowance is shared between
 * registering and checking, so heavy use of one holds back the other.
 */
#include "server/web/accounts.hpp"

#include "server/secrets.hpp"
#include "wire/messages.hpp"
#include "wire/web_replies.hpp"

namespace vyx::server {
namespace {

bool is_password(std::string_view text) {
    return is_word(text, wire::shortest_password, wire::longest_password);
}

bool is_packed_profile(std::string_view text) {
    return is_word(text, wire::shortest_packed_profile, Accounts::max_profile_bytes,
                   wire::packed_profile_marks);
}

}  // namespace

std::string Accounts::create(const Request& request) {
    const std::string_view name = request["name"];
    if (!is_player_name(name) || !is_password(request["pass"])) return refusal;
    // A taken name is answered before any allowance is touched, so trying another name costs the
    // client nothing.
    if (name == wire::guest_name || name == wire::free_slot_name || password_hash(name))
        return answer("name_taken");
    if (!registrations_.admits(request.client)) return refusal;
    const std::optional<std::string> hash =
        hashes_.admits(request.client) ? hash_password(request["pass"], request.client) : std::nullopt;
    if (!hash) {
        // Turned away unhashed, for a spent allowance or a busy server: nothing was registered.
        registrations_.forgive(request.client);
        return refusal;
    }
    // Its profile uploads are never refused, so the room that its profile may take is counted now.
    const auto created = database_.run_if_room(
        request.client,
        "INSERT INTO accounts (name, password_hash) VALUES (?, ?) ON CONFLICT DO NOTHING RETURNING name",
        {name, *hash}, static_cast<std::int64_t>(max_profile_bytes));
    if (!created) return refusal;
    // No row comes back if the name was registered after the check above, while this password was
    // being hashed.
    return answer(created->empty() ? "name_taken" : "Registered");
}

std::string Accounts::log_in(const Request& request) {
    if (!proves(request, request["name"])) return refusal;
    // `proves` has just found this row, so the outer `value()` has something to unwrap, and
    // `ifnull` covers an account without a profile.
    return answer(database_
                      .value("SELECT ifnull(profile, ?) FROM accounts WHERE name = ?",
                             {wire::no_profile, request["name"]})
                      .value());
}

std::string Accounts::save_profile(const Request& request) {
    // Malformed uploads are refused here, before they can cost a login try or a hash.
    if (!is_packed_profile(request["profile"]) || !parse_amount(request["date"])) return refusal;
    if (!proves(request, request["name"])) return refusal;
    database_.run_counted(request.client,
                          "UPDATE accounts SET profile = ?, minutes_played = ? WHERE name = ?",
                          {request["profile"], request["date"], request["name"]});
    return answer("Saved");
}

std::string Accounts::minutes_played(const Request& request) {
    if (!proves(request, request["name"])) return refusal;
    return answer(
        database_.value("SELECT minutes_played FROM accounts WHERE name = ?", {request["name"]}).value());
}

bool Accounts::proves(const Request& request, std::string_view name) {
    if (!is_player_name(name) || !is_password(request["pass"])) return false;
    // Counted as a failure until it proves otherwise, so that guesses sent at once are counted too.
    if (!failed_logins_.admits(request.client)) return false;
    // With the default allowance, ten wrong passwords in a row use it up, and the eleventh try
    // returns above without reaching this check.
    const Proof proof = check(request, name);
    // One that was never checked, for a busy server or a spent allowance, was no guess.
    if (proof != Proof::wrong) failed_logins_.forgive(request.client);
    return proof == Proof::right;
}

Accounts::Proof Accounts::check(const Request& request, std::string_view name) {
    const std::optional<std::string> hash = password_hash(name);
    // An unknown name counts as a wrong guess, yet spends no hash.
    if (!hash) return Proof::wrong;
    if (!hashes_.admits(request.client)) return Proof::unchecked;
    const std::string_view password = request["pass"];
    if (proofs_.hold(*hash, name, password)) return Proof::right;

    const std::optional<bool> matches = password_matches(*hash, password, request.client);
    if (!matches) return Proof::unchecked;
    if (!*matches) return Proof::wrong;
    // Reached only after a real match, so that a repeat of this password can skip the slow
    // comparison.
    proofs_.remember(*hash, name, password);
    return Proof::right;
}

std::optional<std::string> Accounts::password_hash(std::string_view name) {
    return database_.value("SELECT password_hash FROM accounts WHERE name = ?", {name});
}

}  // namespace vyx::server
