#pragma once

#include <string>
#include <string_view>

namespace vyx {

class IniFile;

inline constexpr std::string_view profile_file = "data.dat";

/// The profile and the options.
IniFile& profile_store();

// One key of that file. A missing one reads as `otherwise`.

double scr_ini_read_real(std::string_view section, std::string_view key, double otherwise = 0);
int scr_ini_read_int(std::string_view section, std::string_view key, int otherwise = 0);
std::string scr_ini_read_string(std::string_view section, std::string_view key,
                                std::string_view otherwise = {});

/// For a number that picks one of `count` things: 0 if the file holds anything else.
int scr_ini_read_index(std::string_view section, std::string_view key, int count);

void scr_ini_write_real(std::string_view section, std::string_view key, double value);
void scr_ini_write_string(std::string_view section, std::string_view key, std::string_view value);

}  // namespace vyx
