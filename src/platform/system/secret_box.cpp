/*
 * Encrypts a secret with libsodium under a key kept in a file, and opens it again. A sealed text
 * is the base64 form of the nonce, the authentication tag and the ciphertext, in that order, and
 * both directions depend on this layout. Only sealing creates a key; opening without one gives
 * nothing.
 */
#include "platform/system/secret_box.hpp"

#include <sodium.h>

#include "engine/storage/disk.hpp"
#include "engine/text/text.hpp"

namespace vyx {
namespace {

constexpr std::size_t nonce_size = crypto_secretbox_NONCEBYTES;
constexpr std::size_t overhead = nonce_size + crypto_secretbox_MACBYTES;

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* room_in(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> read_key(const std::filesystem::path& key_file) {
    auto key = read_file(key_file, crypto_secretbox_KEYBYTES);
    // A key of any other size counts as none, since libsodium reads exactly this many bytes from
    // the pointer it gets.
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

}  // namespace

std::optional<std::string> seal_secret(const std::filesystem::path& key_file, std::string_view secret) {
    if (sodium_init() < 0) return {};
    auto key = read_key(key_file);
    if (!key) {
        crypto_secretbox_keygen(room_in(key.emplace(crypto_secretbox_KEYBYTES, '\0')));
        // Stored before anything is sealed with it, so that no box is handed out whose key was not
        // kept.
        if (!replace_file(key_file, *key, Readers::owner)) return {};
    }
    std::string box(overhead + secret.size(), '\0');
    // The key is used again and again, so each box needs a fresh nonce. It is no secret and
    // travels in front of the box.
    randombytes_buf(box.data(), nonce_size);
    crypto_secretbox_easy(room_in(box) + nonce_size, bytes_of(secret), secret.size(), bytes_of(box),
                          bytes_of(*key));
    return encode_base64(box);
}

std::optional<std::string> unseal_secret(const std::filesystem::path& key_file, std::string_view sealed) {
    const auto key = read_key(key_file);
    const auto box = decode_base64(sealed);
    // The size test keeps the subtraction below from wrapping. With a nonce of 24 bytes and a tag
    // of 16, a box of 50 bytes holds a secret of 10, and one of 40 an empty secret.
    if (sodium_init() < 0 || !key || !box || box->size() < overhead) return {};
    std::string secret(box->size() - overhead, '\0');
    const int result = crypto_secretbox_open_easy(room_in(secret), bytes_of(*box) + nonce_size,
                                                  box->size() - nonce_size, bytes_of(*box), bytes_of(*key));
    // Opening fails when the box was changed or sealed under another key.
    return result == 0 ? std::optional(secret) : std::nullopt;
}

}  // namespace vyx
