/*
 * Hashes and checks passwords, remembers which were proved lately, and makes and compares random
 * secrets, all through libsodium. The two slow password functions first take a turn from one
 * shared HashingTurns and answer nullopt without one. RememberedProofs keeps keyed digests twice,
 * in a set for lookup and in a deque by age, both under one mutex, and prunes them together.
 */
#include "server/secrets.hpp"

#include <array>
#include <stdexcept>

#include <sodium.h>

#include "server/hashing_turns.hpp"

namespace vyx::server {
namespace {

void start_sodium() {
    // A repeated call returns 1, not an error, so every function here may call this first.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

HashingTurns& hashing_turns() {
    static HashingTurns turns;
    return turns;
}

unsigned char* bytes_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::optional<std::string> hash_password(std::string_view password, const std::string& client) {
    start_sodium();
    // Named, so that the turn lives until the function returns and spans the whole hashing.
    const HashingTurns::Turn turn = hashing_turns().take(client);
    if (!turn) return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("no memory for a password hash");
    }
    // The text ends at its zero byte and carries its own salt and cost limits, which
    // password_matches reads back from it.
    return hash;
}

std::optional<bool> password_matches(const std::string& hash, std::string_view password,
                                     const std::string& client) {
    start_sodium();
    const HashingTurns::Turn turn = hashing_turns().take(client);
    if (!turn) return std::nullopt;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

RememberedProofs::RememberedProofs() {
    static_assert(std::tuple_size_v<Key> == crypto_generichash_KEYBYTES);
    start_sodium();
    crypto_generichash_keygen(key_.data());
}

RememberedProofs::~RememberedProofs() {
    // Unlike a plain memset, this is not optimised away, though key_ is never read again.
    sodium_memzero(key_.data(), key_.size());
}

bool RememberedProofs::hold(std::string_view hash, std::string_view name, std::string_view password,
                            Clock::time_point now) {
    // Computed before locking, since key_ does not change after construction; the mutex guards
    // only the two containers.
    const std::string proof = digest(hash, name, password);
    const std::scoped_lock lock(mutex_);
    forget_old(now);
    return proved_.contains(proof);
}

void RememberedProofs::remember(std::string_view hash, std::string_view name, std::string_view password,
                                Clock::time_point now) {
    std::string proof = digest(hash, name, password);
    const std::scoped_lock lock(mutex_);
    // A proof already held keeps its first time, so repeating it does not extend its life, and
    // in_order_ has one entry for each in proved_.
    if (!proved_.insert(proof).second) return;
    in_order_.emplace_back(now, std::move(proof));
    forget_old(now);
}

std::string RememberedProofs::digest(std::string_view hash, std::string_view name,
                                     std::string_view password) const {
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_.data(), key_.size(), crypto_generichash_BYTES);
    // Names, passwords and hashes hold no zero byte, so that no two triples run together alike.
    for (const std::string_view part : {hash, name, password}) {
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(part.data()), part.size());
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(""), 1);
    }
    std::string digest(crypto_generichash_BYTES, '\0');
    crypto_generichash_final(&state, bytes_of(digest), digest.size());
    return digest;
}

// The caller holds mutex_. The oldest go first: the 4097th proof pushes out the first, and one
// made at 12:00 goes at the first pruning from 12:10 on.
void RememberedProofs::forget_old(Clock::time_point now) {
    while (!in_order_.empty() &&
           (std::ssize(in_order_) > most_kept || in_order_.front().first + longest_kept <= now)) {
        // Erased from the set first, as the digest is read from the entry that is then popped.
        proved_.erase(in_order_.front().second);
        in_order_.pop_front();
    }
}

std::string fingerprint(std::string_view secret) {
    start_sodium();
    std::string hash(crypto_generichash_BYTES, '\0');
    // With no key, the same secret gives the same 32 raw bytes in every process, which a lookup
    // needs.
    crypto_generichash(bytes_of(hash), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return hash;
}

std::string random_code() {
    constexpr std::string_view alphabet = "abcdefghjkmnpqrstuvwxyz23456789";
    constexpr std::size_t length = 12;
    start_sodium();
    std::string code(length, ' ');
    // Picks evenly among the 31 characters, which a plain remainder of a random byte would not;
    // twelve give about 59 bits.
    for (char& c : code) c = alphabet[randombytes_uniform(alphabet.size())];
    return code;
}

std::string random_proof() {
    start_sodium();
    std::array<unsigned char, 16> bits{};
    randombytes_buf(bits.data(), bits.size());
    // 16 bytes make 32 digits, and sodium_bin2hex also writes a closing zero: 33 in all, of which
    // pop_back drops the last.
    std::string proof(2 * bits.size() + 1, '\0');
    sodium_bin2hex(proof.data(), proof.size(), bits.data(), bits.size());
    proof.pop_back();
    sodium_memzero(bits.data(), bits.size());
    return proof;
}

bool same_secret(std::string_view secret, std::string_view other) {
    // The sizes must match first, as sodium_memcmp reads the same number of bytes from both.
    return secret.size() == other.size() && sodium_memcmp(secret.data(), other.data(), secret.size()) == 0;
}

std::optional<std::string> decode_base64(std::string_view text) {
    // Decoded bytes never outnumber the characters: "QUJD" gets room for 4, fills 3 and is cut to
    // "ABC".
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, any stray character or wrong padding fails
    // the whole text.
    if (sodium_base642bin(bytes_of(bytes), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace vyx::server
