/*
 * Gives the rest of the game one-line access to the profile's INI file, which every call reaches
 * through `profile_store`.
 */
#include "game/core/ini_store.hpp"

#include "engine/storage/files.hpp"

namespace vyx {

IniFile& profile_store() {
    return ini(profile_file);
}

double scr_ini_read_real(std::string_view section, std::string_view key, double otherwise) {
    return profile_store().real(section, key, otherwise);
}

int scr_ini_read_int(std::string_view section, std::string_view key, int otherwise) {
    return profile_store().whole(section, key, otherwise);
}

std::string scr_ini_read_string(std::string_view section, std::string_view key, std::string_view otherwise) {
    return profile_store().text(section, key, otherwise);
}

int scr_ini_read_index(std::string_view section, std::string_view key, int count) {
    const int index = scr_ini_read_int(section, key);
    // With a `count` of 3, a stored 2 is kept, while 3 or -1 gives 0. A missing key also reads as
    // 0. The result is a valid index only if `count` is at least 1.
    return index >= 0 && index < count ? index : 0;
}

void scr_ini_write_real(std::string_view section, std::string_view key, double value) {
    profile_store().set(section, key, value);
}

void scr_ini_write_string(std::string_view section, std::string_view key, std::string_view value) {
    profile_store().set(section, key, value);
}

}  // namespace vyx
