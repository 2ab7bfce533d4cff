#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyx {

enum class SteamCall : int { none = 0 };
enum class WorkshopItem : std::uint64_t { none = 0 };

/// The answer to a call, delivered to every entity's `on_steam` at the start of a frame.
struct SteamEvent {
    enum class Kind { item_created, update_submitted };

    Kind kind = Kind::item_created;
    SteamCall call = SteamCall::none;
    bool ok = false;
    WorkshopItem item = WorkshopItem::none;
};

enum class WorkshopVisibility { everyone = 0, friends = 1, owner = 2 };

/// What one submission changes of an item. Paths are relative to the game's working folder.
struct WorkshopUpdate {
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::string> preview_file;
    std::optional<std::string> content_folder;
    std::optional<WorkshopVisibility> visibility;
};

enum class WorkshopProgress { unknown_item = 0, accepted = 1, failed = 2 };

/// What the game needs of Steam.
class Steam {
public:
    virtual ~Steam() = default;

    virtual bool initialised() const = 0;
    virtual bool stats_ready() const = 0;
    virtual bool overlay_enabled() const = 0;
    /// Whether the overlay is over the game now.
    virtual bool overlay_open() const = 0;

    virtual bool has_achievement(std::string_view name) = 0;
    virtual void set_achievement(std::string_view name) = 0;

    /// True once for each press of the screenshot key.
    virtual bool screenshot_requested() = 0;
    virtual void add_screenshot(std::string_view path, int width, int height) = 0;

    virtual SteamCall create_item() = 0;
    virtual SteamCall submit_update(WorkshopItem item, const WorkshopUpdate& update,
                                    std::string_view change_note) = 0;
    /// How the item's latest submission, or its creation, has fared.
    virtual WorkshopProgress update_progress(WorkshopItem item) = 0;
    virtual std::vector<WorkshopItem> subscribed_items() = 0;
    /// A file of an installed item's content.
    virtual std::optional<std::string> read_item_file(WorkshopItem item, std::string_view name) = 0;
    virtual void unsubscribe(WorkshopItem item) = 0;

    /// The answers that have arrived since the last call.
    virtual std::vector<SteamEvent> poll() = 0;
};

Steam& steam();

}  // namespace vyx
