#pragma once

namespace vyx {

class IniFile;
class obj_player;

/// `settings.ini`: the snapshot of a game to be continued, and two gore switches.
IniFile& settings_file();

/// Writes the snapshot from which the next game continues.
void scr_save();
/// Whether a snapshot waits. True only once for each.
bool claim_snapshot();
/// Gives a new game the snapshot's round, money, health and arms.
void apply_snapshot(obj_player& player);

}  // namespace vyx
