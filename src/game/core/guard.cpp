/*
 * Keeps a disguised copy of three profile values in one file and the cloud password in another.
 * The copy is framed by the two halves of a random salt, which itself lives in the profile store,
 * and then written as Base64. Loading undoes these steps in reverse and gives no values as soon as
 * one of them fails. The password is sealed by the device instead, and the salt frame serves only
 * to read files in the older form.
 */
#include "game/core/guard.hpp"

#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/save_warning.hpp"

namespace vyx {

namespace {

constexpr std::string_view guard_file = "player_profile.sdat";
constexpr std::string_view legacy_guard_file = "player_profile.dat";
constexpr std::string_view credential_file = "player_info.sdat";
constexpr std::string_view legacy_credential_file = "player_info.dat";

// Must stay without '&' and '|', which separate the fields of the guard. A salt with an '&' would
// give `parse_guard` too many parts.
constexpr std::string_view salt_pool =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZV"
    "abcdefghijklmnopqrstuvwxyzv"
    "0123456789"
    "!#%()*+-/:;<=>?@$_£€§";

/// A "0" and 10 to 20 characters of the pool.
std::string make_salt() {
    constexpr int fewest_drawn = 10;
    constexpr double more_drawn = 10;
    std::string salt = "0";
    for (int left = fewest_drawn + round_even(random_real(more_drawn)); left > 0; --left) {
        // Some characters of the pool, such as '€', take several bytes, so it is walked character
        // by character. A byte index could cut one in half.
        std::string_view rest = salt_pool;
        for (int skip = random_int(0, character_count(salt_pool) - 1); skip > 0; --skip) take_character(rest);
        salt += first_characters(rest, 1);
    }
    return salt;
}

/// The salt's two halves, which enclose what is stored.
class SaltFrame {
public:
    SaltFrame() {
        const std::string salt = scr_pepper();
        opening = first_characters(salt, round_even(character_count(salt) / 2.0));
        // Cut by bytes where the first half ends, so the halves always join up to the whole salt,
        // even if its length is odd.
        closing = salt.substr(opening.size());
    }

    std::string around(std::string_view text) const { return fmt::format("{}{}{}", opening, text, closing); }

    /// Empty if the text is not framed by this salt.
    std::optional<std::string_view> inside(std::string_view framed) const {
        if (!framed.starts_with(opening)) return std::nullopt;
        // The opening goes before the closing is tested, so the two cannot share characters. With
        // "0ab" and "bcd", the text "0abcd" leaves "cd" and is refused.
        framed.remove_prefix(opening.size());
        if (!framed.ends_with(closing)) return std::nullopt;
        framed.remove_suffix(closing.size());
        return framed;
    }

private:
    std::string opening;
    std::string closing;
};

/// Empty for a file that is missing, or far too long to be one of ours.
std::string first_line_of(std::string_view path) {
    constexpr std::size_t longest = 4096;
    const std::string text = files().read(path, longest).value_or("");
    return text.substr(0, text.find_first_of("\r\n"));
}

// Reads opening, points, '&', xp, closing, '&', level, '|'. With 1200, 350 and 7, the middle is
// "1200&350" and the tail "&7|". The last '&' is therefore the one before the level, and a text
// that was cut short lacks its '|'.
std::optional<GuardedValues> parse_guard(std::string_view text) {
    const std::size_t level_mark = text.rfind('&');
    if (level_mark == std::string_view::npos || !text.ends_with('|')) return std::nullopt;
    text.remove_suffix(1);
    // The parts are views into `text`, not into the temporary frame, so they outlive it.
    const std::vector<std::string_view> framed =
        split(SaltFrame().inside(text.substr(0, level_mark)).value_or(""), '&');
    if (framed.size() != 2) return std::nullopt;

    const std::optional<double> points = parse_real(framed[0]);
    const std::optional<double> xp = parse_real(framed[1]);
    const std::optional<double> level = parse_real(text.substr(level_mark + 1));
    if (!points || !xp || !level) return std::nullopt;
    return GuardedValues{round_even(*points), round_even(*xp), round_even(*level)};
}

// Writes nothing if the device cannot seal, so the old file stays until the caller deals with it.
bool store_sealed(std::string_view password) {
    std::optional<std::string> sealed = device().seal(password);
    if (sealed) files().write(credential_file, std::move(*sealed));
    return sealed.has_value();
}

/// Before credentials were encrypted, they were only framed by the salt.
std::optional<std::string> read_framed_password(std::string_view line) {
    const std::optional<std::string_view> encoded = SaltFrame().inside(line);
    return encoded ? decode_base64(*encoded) : std::nullopt;
}

}  // namespace

GuardedValues values_to_guard() {
    return {global().vyx_points(), global().rank_xp(), global().rank_level()};
}

std::string scr_pepper() {
    std::string salt = decode_base64(scr_ini_read_string("rank", "current_player")).value_or("");
    if (salt.empty()) {
        salt = make_salt();
        // Stored at once, because a guard framed by one salt cannot be read with another.
        scr_ini_write_string("rank", "current_player", encode_base64(salt));
    }
    return salt;
}

void scr_secure_save_profile(const GuardedValues& values) {
    const std::string framed = SaltFrame().around(fmt::format("{}&{}", values.vyx_points, values.rank_xp));
    files().write(guard_file, encode_base64(fmt::format("{}&{}|", framed, values.rank_level)));
}

void discard_guard() {
    files().discard(guard_file);
}

std::optional<GuardedValues> scr_secure_load_profile() {
    // The old file is dropped unread; its values are not carried over.
    if (files().exists(legacy_guard_file)) files().discard(legacy_guard_file);
    return parse_guard(decode_base64(first_line_of(guard_file)).value_or(""));
}

void scr_save_password(std::string_view password) {
    if (store_sealed(password)) return;
    files().discard(credential_file);  // The last account's password must not stand in for this one's.
    report_failed_save(credential_file);
}

std::string scr_load_password(std::string_view fallback) {
    if (files().exists(legacy_credential_file)) {
        files().discard(legacy_credential_file);
        return std::string(fallback);
    }
    const std::string line = first_line_of(credential_file);
    if (line.size() <= 1) return std::string(fallback);
    if (const std::optional<std::string> password = device().unseal(line)) return *password;

    const std::optional<std::string> password = read_framed_password(line);
    // Moves the password to the sealed form. If sealing fails, the framed file stays and can be
    // read again next time.
    if (password) store_sealed(*password);
    return password.value_or(std::string(fallback));
}

}  // namespace vyx
