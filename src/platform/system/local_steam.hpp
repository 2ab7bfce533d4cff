/*
 * Declares a Steam whose answers come from an ini file and a folder instead of a Steam client.
 * Questions of readiness are answered at once from the settings, while creating or updating a
 * workshop item returns a SteamCall whose outcome is a SteamEvent, kept in a queue of answers
 * until polling. The folder's own files and the game's are held as two separate stores.
 */
#pragma once

#include <filesystem>
#include <map>

#include "engine/storage/files.hpp"
#include "engine/system/steam.hpp"

namespace vyx {

/// Steam, kept in a local folder:
///
///     steam.ini             [steam] enabled, [achievements] NAME, [subscriptions] ITEM, [screenshots]
///     workshop/ITEM/        item.ini, preview.png and content/
///
/// It is ready unless `enabled` is 0.
class LocalSteam final : public Steam {
public:
    LocalSteam(const std::filesystem::path& folder, const std::filesystem::path& game_folder);

    // What Steam's own user interface would do.
    void set_enabled(bool enabled);
    // Only a flag, so several presses before the game asks count as one request.
    void press_screenshot_key() { screenshot_wanted_ = true; }
    void subscribe(WorkshopItem item);

    // Read from the settings on each call, so a changed value counts from the next call on.
    // Without an entry the default of 1 makes Steam ready.
    bool initialised() const override { return settings_.whole("steam", "enabled", 1) != 0; }
    bool stats_ready() const override { return initialised(); }
    bool overlay_enabled() const override { return initialised(); }
    // Never open, even when the overlay counts as enabled, so nothing that waits for it to open
    // will go on.
    bool overlay_open() const override { return false; }
    bool has_achievement(std::string_view name) override { return settings_.has("achievements", name); }
    void set_achievement(std::string_view name) override;
    bool screenshot_requested() override;
    void add_screenshot(std::string_view path, int width, int height) override;
    SteamCall create_item() override;
    SteamCall submit_update(WorkshopItem item, const WorkshopUpdate& update,
                            std::string_view change_note) override;
    WorkshopProgress update_progress(WorkshopItem item) override;
    std::vector<WorkshopItem> subscribed_items() override;
    std::optional<std::string> read_item_file(WorkshopItem item, std::string_view name) override;
    void unsubscribe(WorkshopItem item) override;
    std::vector<SteamEvent> poll() override;

private:
    // Each answer has its own countdown, so several calls can be outstanding at once.
    struct Answer {
        SteamEvent event;
        int frames_left;
    };

    SteamCall answer(SteamEvent::Kind kind, WorkshopItem item, bool ok);
    bool store_details(WorkshopItem item, const WorkshopUpdate& update, std::string_view change_note);
    bool store_content(WorkshopItem item, const std::string& folder);
    bool take_in(const std::string& game_path, const std::string& own_path);

    Files own_;
    Files games_;
    // A reference, so the IniFile that it is bound to must live as long as this object. It is
    // declared after the two stores and is therefore bound once they are constructed.
    IniFile& settings_;
    bool screenshot_wanted_ = false;
    int last_call_ = 0;
    std::vector<Answer> answers_;
    std::map<WorkshopItem, WorkshopProgress> progress_;
};

}  // namespace vyx
