#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyx {

/// The three values of which `player_profile.sdat` keeps a disguised copy.
struct GuardedValues {
    int vyx_points = 0;
    int rank_xp = 0;
    int rank_level = 0;

    friend bool operator==(const GuardedValues&, const GuardedValues&) = default;
};

/// This installation's salt, made on first use.
std::string scr_pepper();

/// Those that the globals hold now.
GuardedValues values_to_guard();

void scr_secure_save_profile(const GuardedValues& values = values_to_guard());

/// Until the guard is saved again, the profile file's own values are believed.
void discard_guard();

/// Empty if the guard file is missing or damaged.
std::optional<GuardedValues> scr_secure_load_profile();

/// Stores the cloud password, encrypted.
void scr_save_password(std::string_view password);
std::string scr_load_password(std::string_view fallback);

}  // namespace vyx
