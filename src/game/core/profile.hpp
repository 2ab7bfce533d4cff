#pragma once

#include <string>

namespace vyx {

struct GuardedValues;

/// Loads the profile into the globals, or makes a new one; checks it against the guard file; then refreshes
/// the packed profile string.
void scr_profile();

/// Starts the profile afresh under the same name, and leaves for the main menu (the login room restarts).
void scr_reset_profile();

/// Takes the rank, the experience and the VYX-Points from the profile file or its guard, as they are loaded.
void restore_balance(const GuardedValues& values);

/// Packs the profile into its string, and stores that in the cloud link file and in the profile.
void scr_save_profile();

/// Counts a zombie towards the lifetime kills, which stop at the largest count.
void tally_kill();

/// The same, and stores the count.
void count_kill();

/// Raises `steam_api` if Steam has become ready since the last look, and returns it.
bool refresh_steam_api();

/// Whether the cloud holds the profile as it is here.
enum class CloudStatus { changed = 0, uploaded = 1, unknown = 2 };

/// The cloud link file of the current player name. No name leads out of the game's folder.
std::string cloud_link_file();
CloudStatus cloud_status();
void set_cloud_status(CloudStatus status);

}  // namespace vyx
