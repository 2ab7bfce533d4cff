/*
 * Publishes an exported map as a Workshop item through a chain of Steam calls, where the answer to
 * one starts the next. The entity first has an empty item made, then gathers the map's files in a
 * folder and sends one submission for each stage. A single watchdog covers whichever call is
 * outstanding, and a retry counter covers the current submission. Both finish() and fail() tell
 * the player the result and destroy the entity.
 */
#include "game/editor/workshop_upload.hpp"

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/editor/editor_state.hpp"
#include "game/editor/workshop_item.hpp"

namespace vyx {
namespace {

constexpr double patience = 900;  ///< Frames for each of Steam's answers.
constexpr int max_retries = 3;

/// The item is filled by one submission for each of these.
enum class Stage { title, description, tags, preview, content, visibility, done, count };

struct StageInfo {
    std::string_view status;
    double percent;
};

// Indexed by Stage, so the rows must keep the order of the enum. A row left out would leave an
// empty status and 0 percent at the end.
constexpr std::array<StageInfo, static_cast<int>(Stage::count)> stages{{
    {"Updating level name..", 5},
    {"Updating description..", 10},
    {"Updating tags..", 40},
    {"Updating preview..", 55},
    {"Updating content..", 70},
    {"Updating publicity..", 90},
    {"Done!", 100},
}};

/// Whether a dialog is open that a notice must not take the place of.
bool being_asked() {
    // With no message box open the answer is false, and a notice may be replaced by the next
    // progress text.
    const auto* host = find<obj_HUD_message>();
    return host && host->kind != DialogKind::notice;
}

/// Makes a Workshop item and fills it, a step for each of Steam's answers.
class obj_workshop_upload final : public Entity {
public:
    std::string name;
    std::string description;
    bool filling = false;  ///< The item has been made, and the first submission sent.

private:
    void on_create() override { creating.set(1); }
    void on_steam(const SteamEvent& event) override;
    void on_step() override;

    void create_item();
    void start_filling();
    void advance();
    void submit(std::string_view change_note);
    void await(SteamCall call);
    void time_out() { fail("[TIMEOUT]#Something went wrong!"); }
    void fail(std::string_view text);
    void finish();

    WorkshopUpdate update_for(Stage stage) const;
    std::string in_folder(std::string_view file) const { return map_path(name, "/").append(file); }
    std::string item_file(std::string_view ending) const { return in_folder(name).append(ending); }
    bool fill_folder() const;
    void remove_folder() const;
    std::string progress_text() const;

    WorkshopItem publish_id = WorkshopItem::none;
    // The one call whose answer counts. It is none between an answer and the next call.
    SteamCall awaited = SteamCall::none;
    WorkshopUpdate update;     ///< The last one submitted.
    std::size_t steam_pt = 0;  ///< The next stage.
    int retries = 0;
    StageInfo reached{"Connecting to Steam..", 0};
    double cur_percent = 0;  ///< As shown: it eases towards what is reached.

    Alarm creating{this, &obj_workshop_upload::create_item};
    Alarm starting{this, &obj_workshop_upload::start_filling};
    Alarm watchdog{this, &obj_workshop_upload::time_out};
};

void obj_workshop_upload::create_item() {
    await(steam().create_item());
}

void obj_workshop_upload::await(SteamCall call) {
    awaited = call;
    watchdog.set(patience);
}

// Answers to other calls are dropped. The first awaited answer brings the new item's id, and each
// later one moves on only if the event is ok and the update was accepted.
void obj_workshop_upload::on_steam(const SteamEvent& event) {
    if (event.call != awaited) return;
    awaited = SteamCall::none;
    if (!filling) {
        if (!event.ok) return fail(something_went_wrong);
        publish_id = event.item;
        return starting.set(5);
    }
    if (event.ok && steam().update_progress(publish_id) == WorkshopProgress::accepted) return advance();
    // With a limit of 3, a submission is sent at most four times: the fourth failure makes retries
    // 4 and ends the upload. The same update goes out again, which is why it is kept in a field.
    if (++retries > max_retries) return fail(something_went_wrong);
    submit("Set Live!");
}

void obj_workshop_upload::start_filling() {
    if (!fill_folder()) return fail(something_went_wrong);
    // Set only once the folder is ready. From here on_step() shows the progress notice, and fail()
    // has one to close.
    filling = true;
    // Only the owner sees the item until the visibility stage, so a half-filled one stays hidden
    // from other players.
    update = {.visibility = WorkshopVisibility::owner};
    submit("First Version");
}

// Called after each accepted submission. With steam_pt at 0 it shows "Updating level name..",
// sends the title and leaves steam_pt at 1. Once the answer to the done stage is in, steam_pt is
// 7, the size of the table, and the upload finishes.
void obj_workshop_upload::advance() {
    if (steam_pt == stages.size()) return finish();
    retries = 0;
    reached = stages[steam_pt];
    update = update_for(static_cast<Stage>(steam_pt++));
    submit("Set Live!");
}

// Each update sets a single field and leaves the others at their defaults. The done stage sends an
// empty one, so "Done!" is on show while its answer is awaited.
WorkshopUpdate obj_workshop_upload::update_for(Stage stage) const {
    switch (stage) {
        case Stage::title: return {.title = name};
        case Stage::description: return {.description = description};
        case Stage::tags:
            return {.tags = std::vector<std::string>{"VYX Revenax", "Custom level", "Vyxhollow",
                                                     global().rank_name}};
        case Stage::preview: return {.preview_file = map_path(name, map_part::preview)};
        case Stage::content: return {.content_folder = map_path(name, "/")};
        case Stage::visibility: return {.visibility = WorkshopVisibility::everyone};
        case Stage::done:
        case Stage::count: return {};
    }
    return {};
}

void obj_workshop_upload::submit(std::string_view change_note) {
    await(steam().submit_update(publish_id, update, change_note));
}

void obj_workshop_upload::on_step() {
    if (!filling) return;
    // Covers a quarter of the gap each step: from 10 towards 40 it goes to 17.5, then 23.125. This
    // goes on even while a question hides the notice.
    cur_percent += (reached.percent - cur_percent) / 4;
    if (!being_asked()) scr_show_message(progress_text());
}

std::string obj_workshop_upload::progress_text() const {
    return fmt::format("Uploading to Steam Workshop... #[{} / 100%] {}", round_even(cur_percent),
                       reached.status);
}

void obj_workshop_upload::fail(std::string_view text) {
    if (filling && !being_asked()) close_dialog();
    tell(text);
    destroy();
}

void obj_workshop_upload::finish() {
    remove_folder();
    // The easing only nears its target, so the last text takes the exact figure.
    cur_percent = reached.percent;
    if (being_asked()) {
        tell(progress_text());
    } else {
        scr_show_message(progress_text());
    }
    destroy();
}

// Lays the folder out as import_item() reads it: the label file gives the map's name, and the
// other files carry that name with their endings. The first failed copy stops the rest.
bool obj_workshop_upload::fill_folder() const {
    using namespace workshop_item;
    IniFile label;
    label.set(name_section, name_key, name);
    const auto copy_picture = [this](std::string_view ending) {
        return files().copy(map_path(name, ending), item_file(ending));
    };
    return std::ranges::all_of(pictures, copy_picture) &&
           files().copy(map_path(name, map_part::playable), item_file(map_ending)) &&
           files().save(in_folder(name_file), label.serialise());
}

/// Only the item's own files go, and the folder only if that leaves it empty.
void obj_workshop_upload::remove_folder() const {
    using namespace workshop_item;
    for (const std::string_view ending : pictures) files().remove(item_file(ending));
    files().remove(item_file(map_ending));
    files().remove(in_folder(name_file));
    files().remove(map_path(name, ""));
}

}  // namespace

void start_workshop_upload(std::string_view name, std::string_view description) {
    // Ends an upload still under way, so that find() has a single one to return.
    destroy_all<obj_workshop_upload>();
    auto& upload = create<obj_workshop_upload>();
    upload.name = name;
    upload.description = description;
}

void announce_workshop_upload() {
    if (exists<obj_workshop_upload>() && !workshop_upload_on_show() && !dialog_open())
        scr_show_message("Connecting to Steam.. Please wait.");
}

bool workshop_upload_on_show() {
    const auto* upload = find<obj_workshop_upload>();
    return upload && upload->filling;
}

}  // namespace vyx
