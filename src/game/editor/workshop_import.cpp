#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/editor/custom_maps.hpp"
#include "game/editor/workshop_item.hpp"
#include "wire/names.hpp"
#include "wire/png_walk.hpp"

namespace vyx {
namespace {

enum class Outcome {
    try_again,  ///< Its files have yet to arrive, or could not be stored.
    useless,
    refreshed,
    added,
};

/// Not decoded here, where many items would hold up the frame: whether it is shown is judged where it is, in
/// its turn. What does not even begin as a PNG does not replace the map's picture.
bool import_picture(WorkshopItem item, const std::string& name, std::string_view ending) {
    const auto png = steam().read_item_file(item, name + std::string(ending));
    return !png || !wire::begins_as_png(*png) || files().save(map_path(name, ending), *png);
}

Outcome import_item(WorkshopItem item) {
    using namespace workshop_item;
    const auto label_text = steam().read_item_file(item, name_file);
    if (!label_text) return Outcome::try_again;
    IniFile label;
    label.parse(*label_text);
    const std::string name = label.text(name_section, name_key);
    if (!wire::is_map_name(name)) return Outcome::useless;

    const auto map = steam().read_item_file(item, name + std::string(map_ending));
    if (!map) return Outcome::try_again;
    if (!looks_like_map(*map)) return Outcome::useless;

    // An editable map of that name may be the player's own work.
    const bool known = map_has(name, map_part::editable);
    const bool stored =
        files().save(map_path(name, map_part::playable), *map) &&
        std::ranges::all_of(pictures, [&](auto ending) { return import_picture(item, name, ending); }) &&
        (known || files().save(map_path(name, map_part::editable), *map));
    if (!stored) return Outcome::try_again;
    list_map(name);
    return known ? Outcome::refreshed : Outcome::added;
}

}  // namespace

/// A run that comes back to the menu with the player goes on there in place of the menu's new importer, so
/// that no second run takes the same items.
void obj_steam_workshop::on_create() {
    if (device().is_ios_or_android()) return destroy();
    for (const obj_steam_workshop& importer : each<obj_steam_workshop>()) {
        if (&importer != this) return destroy();
    }
    home = room().id;
    import_in(15);
}

void obj_steam_workshop::import_items() {
    if (!global().steam_api || run) return;
    run = Run{.items = steam().subscribed_items()};
    persistent = true;
}

void obj_steam_workshop::on_step() {
    if (!run) return;
    if (run->done == run->items.size()) return finish_run();
    import_next();
}

void obj_steam_workshop::finish_run() {
    if (run->new_maps > 0 && !global().ask_question)
        scr_show_message(fmt::format("Steam updated {} levels for you!", run->updated_maps));
    run.reset();
    persistent = false;
    if (room().id != home) destroy();
}

void obj_steam_workshop::import_next() {
    const std::size_t index = run->done++;
    const WorkshopItem item = run->items[index];
    ini("workshop.txt").set("subs", std::to_string(index), std::to_string(static_cast<std::uint64_t>(item)));
    const Outcome outcome = import_item(item);
    if (outcome != Outcome::try_again) steam().unsubscribe(item);
    run->new_maps += outcome == Outcome::added;
    run->updated_maps += outcome == Outcome::added || outcome == Outcome::refreshed;
}

void start_workshop_import() {
    if (auto* importer = find<obj_steam_workshop>()) importer->import_in(10);
}

}  // namespace vyx
