/*
 * Answers the game's Steam calls from local files: steam.ini for the settings, and a folder under
 * workshop/ for each item. Creating or updating an item does its work at once, but the outcome is
 * queued by answer() and handed out by a later poll(). Files are read from the game's folder and
 * written to this class's own, which poll() also commits.
 */
#include "platform/system/local_steam.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

#include <fmt/format.h>

#include "engine/text/text.hpp"

namespace vyx {
namespace {

/// Answers come some frames after their calls, as they would over a network.
constexpr int answer_delay = 4;

std::string number_of(WorkshopItem item) {
    return std::to_string(static_cast<std::uint64_t>(item));
}
// Item 7 and "item.ini" give workshop/7/item.ini.
std::string path_in(WorkshopItem item, std::string_view name) {
    return fmt::format("workshop/{}/{}", number_of(item), name);
}

}  // namespace

LocalSteam::LocalSteam(const std::filesystem::path& folder, const std::filesystem::path& game_folder)
    : own_(folder), games_(game_folder), settings_(own_.ini("steam.ini")) {}

void LocalSteam::set_enabled(bool enabled) {
    settings_.set("steam", "enabled", enabled);
}
void LocalSteam::subscribe(WorkshopItem item) {
    settings_.set("subscriptions", number_of(item), 1);
}
void LocalSteam::unsubscribe(WorkshopItem item) {
    settings_.erase("subscriptions", number_of(item));
}

void LocalSteam::set_achievement(std::string_view name) {
    if (initialised()) settings_.set("achievements", name, 1);
}

bool LocalSteam::screenshot_requested() {
    // The request is cleared even when Steam is not initialised, so it does not turn up later.
    return std::exchange(screenshot_wanted_, false) && initialised();
}

void LocalSteam::add_screenshot(std::string_view path, int width, int height) {
    settings_.set("screenshots", path, fmt::format("{}x{}", width, height));
}

SteamCall LocalSteam::create_item() {
    // Takes the lowest number that has no item.ini: with 1 and 2 present, the new item is 3.
    std::uint64_t number = 1;
    while (own_.exists(path_in(WorkshopItem{number}, "item.ini"))) ++number;
    const WorkshopItem item{number};
    return answer(SteamEvent::Kind::item_created, item,
                  initialised() && own_.save(path_in(item, "item.ini"), "[item]\n"));
}

SteamCall LocalSteam::submit_update(WorkshopItem item, const WorkshopUpdate& update,
                                    std::string_view change_note) {
    // Stops at the first step that fails. The details come first, so they stay changed if the
    // preview or the content then fails. A part that the update leaves out counts as done.
    const bool ok = initialised() && store_details(item, update, change_note) &&
                    (!update.preview_file || take_in(*update.preview_file, path_in(item, "preview.png"))) &&
                    (!update.content_folder || store_content(item, *update.content_folder));
    return answer(SteamEvent::Kind::update_submitted, item, ok);
}

WorkshopProgress LocalSteam::update_progress(WorkshopItem item) {
    const auto known = progress_.find(item);
    return known == progress_.end() ? WorkshopProgress::unknown_item : known->second;
}

std::vector<WorkshopItem> LocalSteam::subscribed_items() {
    std::vector<WorkshopItem> items;
    for (const std::string& key : settings_.keys("subscriptions")) {
        // Keys that are not positive numbers are passed over.
        const int number = parse_int(key).value_or(0);
        if (initialised() && number > 0) items.push_back(static_cast<WorkshopItem>(number));
    }
    return items;
}

std::optional<std::string> LocalSteam::read_item_file(WorkshopItem item, std::string_view name) {
    return own_.read(path_in(item, "content/").append(name));
}

std::vector<SteamEvent> LocalSteam::poll() {
    own_.commit();
    for (const std::string& path : own_.take_failures()) std::cerr << "Could not save " << path << '\n';
    std::vector<SteamEvent> arrived;
    for (Answer& waiting : answers_) {
        // With a delay of 4, an answer arrives at the fourth poll after its call.
        if (--waiting.frames_left == 0) arrived.push_back(waiting.event);
    }
    // Removed after the walk, since erasing inside it would upset the loop.
    std::erase_if(answers_, [](const Answer& waiting) { return waiting.frames_left == 0; });
    return arrived;
}

SteamCall LocalSteam::answer(SteamEvent::Kind kind, WorkshopItem item, bool ok) {
    // The progress is known at once, before the event that reports it arrives.
    progress_[item] = ok ? WorkshopProgress::accepted : WorkshopProgress::failed;
    answers_.push_back({{kind, SteamCall{++last_call_}, ok, item}, answer_delay});
    return answers_.back().event.call;
}

bool LocalSteam::store_details(WorkshopItem item, const WorkshopUpdate& update,
                               std::string_view change_note) {
    const auto text = own_.read(path_in(item, "item.ini"));
    // An item with no item.ini was never created here, so its update fails.
    if (!text) return false;
    IniFile details;
    // Starts from the stored details, so fields that the update leaves out keep their values; only
    // the change note is replaced each time.
    details.parse(*text);
    details.set("item", "change_note", change_note);
    if (update.title) details.set("item", "title", *update.title);
    if (update.description) details.set("item", "description", *update.description);
    if (update.tags) details.set("item", "tags", fmt::format("{}", fmt::join(*update.tags, ",")));
    if (update.visibility) details.set("item", "visibility", static_cast<int>(*update.visibility));
    return own_.save(path_in(item, "item.ini"), details.serialise());
}

bool LocalSteam::store_content(WorkshopItem item, const std::string& folder) {
    const auto names = games_.list(folder);
    const std::string from = folder.ends_with('/') ? folder : folder + '/';
    const std::string to = path_in(item, "content/");
    // An empty list fails before anything is touched, so a wrong folder name does not wipe the
    // stored content.
    if (names.empty()) return false;
    for (const std::string& name : names) {
        if (!take_in(from + name, to + name)) return false;
    }
    // Files from an earlier update that the new one lacks go last, once every new file has been
    // taken in.
    for (const std::string& old : own_.list(to)) {
        // The search relies on list() giving its names in sorted order.
        if (!std::ranges::binary_search(names, old)) own_.remove(to + old);
    }
    return true;
}

bool LocalSteam::take_in(const std::string& game_path, const std::string& own_path) {
    auto bytes = games_.read(game_path);
    // False when the source cannot be read; nothing is saved then.
    return bytes && own_.save(own_path, std::move(*bytes));
}

}  // namespace vyx
