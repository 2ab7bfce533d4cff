#include "server/secrets.hpp"

#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include <sodium.h>

namespace vyx::server {
namespace {

void start_sodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

/// Held while a password hash is computed. Two are computed at once, and only a few requests wait for
/// their turn: when more would, the request gets none at once rather than waiting long.
class HashingTurn {
public:
    HashingTurn() {
        start_sodium();
        std::unique_lock lock(mutex_);
        if (free_turns_ == 0 && waiting_ >= most_waiting) return;
        ++waiting_;
        turn_ended_.wait(lock, [] { return free_turns_ > 0; });
        --waiting_;
        --free_turns_;
        taken_ = true;
    }

    ~HashingTurn() {
        if (!taken_) return;
        const std::scoped_lock lock(mutex_);
        ++free_turns_;
        turn_ended_.notify_one();
    }

    HashingTurn(const HashingTurn&) = delete;
    HashingTurn& operator=(const HashingTurn&) = delete;

    explicit operator bool() const { return taken_; }

private:
    /// Four hashes' time at most: under half a second.
    static constexpr int most_waiting = 8;

    static inline std::mutex mutex_;
    static inline std::condition_variable turn_ended_;
    static inline int free_turns_ = 2;
    static inline int waiting_ = 0;
    bool taken_ = false;
};

unsigned char* bytes_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::optional<std::string> hash_password(std::string_view password) {
    const HashingTurn turn;
    if (!turn) return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("no memory for a password hash");
    }
    return hash;
}

bool password_matches(const std::string& hash, std::string_view password) {
    const HashingTurn turn;
    return turn && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string fingerprint(std::string_view secret) {
    start_sodium();
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(bytes_of(hash), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return hash;
}

std::string random_code() {
    constexpr std::string_view alphabet = "abcdefghjkmnpqrstuvwxyz23456789";
    constexpr std::size_t length = 12;
    start_sodium();
    std::string code(length, ' ');
    for (char& c : code) c = alphabet[randombytes_uniform(alphabet.size())];
    return code;
}

std::optional<std::string> decode_base64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(bytes_of(bytes), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace vyx::server
