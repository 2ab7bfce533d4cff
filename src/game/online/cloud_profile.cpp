/*
 * Moves the profile between the local file and the account's copy in the cloud. An upload repacks
 * the profile, posts it and leaves a receipt entity, which records success once the reply has
 * come. A load fills a copy in memory, swaps the file through a working copy, and then renews the
 * guard and the running game's values. Both directions share the cloud status, which decides
 * whether a later save has anything to send.
 */
#include "game/online/cloud_profile.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/guard.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/profile.hpp"
#include "game/core/profile_string.hpp"
#include "game/core/save_warning.hpp"
#include "game/online/web_service.hpp"
#include "wire/names.hpp"
#include "wire/web_paths.hpp"
#include "wire/web_replies.hpp"

namespace vyx {

namespace {

constexpr std::string_view working_copy = "temp_profile.txt";
constexpr std::string_view backup = "backup_profile.dat";

std::string profile_to_upload() {
    return ini(cloud_link_file()).text("cloud_test", "profile");
}

/// Waits, through the menus, for the service to confirm an upload.
class obj_upload_receipt final : public Entity {
public:
    PendingRequest upload;

private:
    void on_create() override { persistent = true; }

    /// A game changes the profile, so what was sent before it is out of date.
    void on_room_start() override {
        if (room().in_play) destroy();
    }

    void on_http(const HttpReply& reply) override {
        if (!upload.answered_by(reply)) return;
        // The reply may come after a change of account or a repacking. The status then stays
        // `changed`, and the next save sends the newer profile.
        const bool still_current = global().rank_name == name && profile_to_upload() == profile;
        if (reply.ok && reply.body != wire::refusal && still_current) set_cloud_status(CloudStatus::uploaded);
        destroy();
    }

    // Both are taken when the receipt is created, so they hold what was current at the upload.
    const std::string name = global().rank_name;
    const std::string profile = profile_to_upload();
};

double minutes_played() {
    const PlayTime& time = global().time;
    // 2 hours, 30 minutes and 15 seconds give 120 + 30 + 0.25 = 150.25.
    return time.hour * 60.0 + time.minute + time.second / 60.0;
}

void refresh_accuracy() {
    const double hits = scr_ini_read_real("rank", "hits", 1) + 1;
    // One is added to both counts, so 49 hits in 99 shots give 50 / 100, or 50 per cent. The lower
    // bound keeps the divisor at 1 or more.
    const double shots = std::max(scr_ini_read_real("rank", "shots", 1) + 1, 1.0);
    global().accuracy_ = std::clamp(hits / shots * 100, 1.0, 100.0);
}

void take_over(const Credentials& account) {
    global().player_id = account.password;
    global().rank_name = account.name;
    scr_save_password(account.password);
}

/// There is a whole profile file at every moment: the old one until the last step, then the new one.
bool replace_profile(const IniFile& profile) {
    // The new text is written and the old file copied before anything is replaced. If either
    // fails, the profile file has not been touched.
    if (!files().save(working_copy, profile.serialise()) || !files().copy(profile_file, backup)) return false;
    discard_guard();  // After a kill it would force the old points and rank on the new profile.
    if (files().rename(working_copy, profile_file)) return true;
    // The old profile still stands, but its guard is gone by now, so it is made anew.
    scr_secure_save_profile();
    return false;
}

}  // namespace

void repack_own_profile() {
    if (scr_ini_read_string("rank", "name") == global().rank_name) scr_save_profile();
}

void scr_cloud_save(bool always) {
    const std::string password = scr_load_password("0");
    // "0" is the fallback asked for above, and means that no password is stored.
    if (password == "0" || password.empty()) return;
    if (!always && cloud_status() == CloudStatus::uploaded) return;

    scr_ini_write_real("cloud", "date", minutes_played());
    repack_own_profile();
    const std::string profile = profile_to_upload();
    if (profile.size() < wire::shortest_packed_profile) {
        scr_show_message("Unexpected error!#No data found!");
        return;
    }

    // Set before sending: if the reply never comes, the profile still counts as due.
    set_cloud_status(CloudStatus::changed);
    // Only the latest upload may report success, so receipts of earlier ones go.
    destroy_all<obj_upload_receipt>();
    const wire::Form save{{"act", "save"}};
    create<obj_upload_receipt>().upload.await(service_post(wire::web_path::cloud, save,
                                                           {{"name", global().rank_name},
                                                            {"date", to_text(minutes_played())},
                                                            {"profile", profile},
                                                            {"pass", password}}));
    refresh_accuracy();
    service_get(wire::web_path::cloud, save);
}

bool scr_load_from_cloud(const Credentials& account, std::string_view packed) {
    // This holds even if the load fails. The file then still bears the old name, and the mismatch
    // keeps repack_own_profile from packing it for the new account.
    take_over(account);
    IniFile loaded;
    // The packed values go into this copy, so a text that cannot be applied leaves the store
    // alone.
    loaded.parse(profile_store().serialise());
    loaded.set("rank", "name", account.name);
    if (!apply_profile_string(unpack_profile_string(packed), loaded) || !replace_profile(loaded)) {
        scr_show_message("Something went wrong loading your profile!#Please, try again!");
        return false;
    }

    // replace_profile has discarded the guard, so it is built again from the loaded figures.
    scr_secure_save_profile({.vyx_points = loaded.whole("rank", "points"),
                             .rank_xp = loaded.whole("rank", "XP"),
                             .rank_level = loaded.whole("rank", "level")});
    scr_profile();
    // Left unknown, this copy would go up at the next start, over whatever another device has sent since.
    if (cloud_status() == CloudStatus::unknown) set_cloud_status(CloudStatus::uploaded);
    return true;
}

void give_profile_to(const Credentials& account) {
    global().rank_name = scr_ini_read_string("rank", "name", wire::guest_name);
    // The link's path follows the current account, so it is read under the file's own name here,
    // and again after take_over.
    const std::string old_link = cloud_link_file();
    scr_ini_write_string("rank", "name", account.name);
    take_over(account);

    const std::string link = cloud_link_file();
    // A link that the new account already has is never overwritten.
    if (!files().exists(link) && files().exists(old_link) && !files().rename(old_link, link))
        report_failed_save(link);
    set_cloud_status(CloudStatus::changed);
}

}  // namespace vyx
