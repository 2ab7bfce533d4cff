/*
 * Shows the service's shared maps in categories of six and lets the player vote on one or download
 * it. Creation requests the list; show_list turns it into entries and a parallel list of details,
 * both indexed by category times six plus place. The buttons act on the selected entry, and a
 * download first passes through one or two questions that on_step polls until they are answered.
 */
#include "game/editor/community_page.hpp"

#include "assets/fonts.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/editor/map_library.hpp"
#include "game/editor/map_service.hpp"
#include "wire/names.hpp"

namespace vyx {
namespace {

// Also the divisor that leads from an entry back to its category, so every category must fill all
// six places, even with blanks.
constexpr std::size_t maps_per_category = 6;
constexpr std::size_t max_categories = 100;
constexpr int longest_category_name = 60;

constexpr int up_vote_button = 1;
constexpr int down_vote_button = 2;
constexpr int download_button = 3;

// The service's list has Finnish keys: its front page "etusivu" names the categories as "kategoria1" on, and
// the section of each category holds its maps' names as "nimi1" to "nimi6", their descriptions as "kuvaus1"
// on, and their votes as "up1" and "down1" on.

/// The last of several is never shown.
std::vector<std::string> read_categories(const IniFile& list) {
    constexpr std::string_view front_page = "etusivu";
    const auto key = [](std::size_t number) { return fmt::format("kategoria{}", number); };
    std::vector<std::string> names;
    do {
        // Reads one name, then goes on only if the key after the next exists. With kategoria1 to
        // kategoria4 it takes 1, sees 3 and takes 2, sees 4 and takes 3, then misses 5 and stops.
        // The first name is taken unchecked, so the result has at least one element.
        names.push_back(list.text(front_page, key(names.size() + 1)));
    } while (list.has(front_page, key(names.size() + 2)) && names.size() < max_categories);
    return names;
}

void draw_category_bar(std::string_view name, double row_y) {
    const Box bar{view().x + 16, row_y - 96, view().right() - 240, row_y - 74};
    draw_plate(bar, editor_colours::plate);
    const PenScope lettering({.font = font_menu, .valign = VAlign::middle});
    draw_text(bar.left + 10, bar.centre().y,
              replace_all(first_characters(name, longest_category_name), "_", " "));
}

}  // namespace

// The page starts with what the base class sets up; its maps come when show_list is called.
void obj_editor_community::on_create() {
    MapBrowser::on_create();
    my_tool = Tool::workshop;
    map_service().request_list();
}

void obj_editor_community::show_list(const IniFile& list) {
    // An open question refers to an entry by index, which the new list would make point at another
    // map, so it is dropped along with its dialog.
    if (std::exchange(question, Question::none) != Question::none) close_dialog();
    kategory = read_categories(list);
    details.clear();
    std::vector<Entry> maps;
    for (const std::string& section : kategory) {
        for (std::size_t place = 1; place <= maps_per_category; ++place) {
            const auto key = [place](std::string_view word) { return fmt::format("{}{}", word, place); };
            const std::string name = list.text(section, key("nimi"));
            // A description that does not decode becomes an empty one.
            const std::string description = decode_base64(list.text(section, key("kuvaus"))).value_or("");
            // A name that fails the check is blanked rather than skipped. Skipping it would move
            // all later entries out of step with their categories.
            maps.push_back({.name = wire::is_map_name(name) ? name : ""});
            details.push_back({list.whole(section, key("up")), list.whole(section, key("down")),
                               std::string(first_characters(description, max_description_length))});
        }
    }
    set_entries(std::move(maps));
}

// The buttons are numbered up to download_button, so the count is one more than that. draw_buttons
// also uses it as the number of the box below them.
int obj_editor_community::button_count() const {
    return download_button + 1;
}

void obj_editor_community::act_on(int button) {
    if (!require_selection()) return;
    if (button != download_button)
        return map_service().vote(entries[*selected].name, button == up_vote_button);
    question = Question::download;
    // Kept apart from the selection, so that selecting another map while the dialog is open does
    // not change which one is downloaded.
    subject = *selected;
}

void obj_editor_community::on_step() {
    MapBrowser::on_step();
    if (question != Question::none) ask_about_download();
}

// Called each step while a question is open, and returns at once until there is an answer. The
// question is cleared before the answer is acted on. Agreeing to download a map that already
// exists here as an editable one opens the overwrite question, which is asked from the next step
// on; agreeing to that goes straight to the download.
void obj_editor_community::ask_about_download() {
    const Entry& entry = entries[subject];
    const Answer answer =
        ask_yes_or_no(question == Question::download ? fmt::format("Do you want to load {} ?", entry.name)
                                                     : std::string(overwrite_question));
    if (answer == Answer::none) return;
    const Question asked = std::exchange(question, Question::none);
    if (answer != Answer::first) return;
    if (asked == Question::download && map_has(entry.name, map_part::editable)) {
        question = Question::overwrite;
        return;
    }
    editor().project_name = entry.name;
    editor().activated_tool = Tool::ground;
    map_service().download(entry.name, entry.png);
}

// Outside a search, entries 0, 6, 12 and so on start a category: entry 12 draws the bar of
// kategory[2]. A blank entry draws no map, but the bar above it still appears.
void obj_editor_community::draw_slot(const Slot& slot) const {
    if (!searching() && slot.entry % maps_per_category == 0)
        draw_category_bar(kategory[slot.entry / maps_per_category], slot.centre.y);
    if (!entries[slot.entry].name.empty()) draw_entry(slot, icon_size);
}

void obj_editor_community::draw_buttons() const {
    // With nothing selected the defaults stand in: no votes, and the word "Description".
    const Details map = selected ? details[*selected] : Details{};
    draw_button(up_vote_button, Shortcut::up_vote, fmt::format("{} Votes", map.plus_votes),
                rgb(125, 255, 106));
    draw_button(down_vote_button, Shortcut::down_vote, fmt::format("{} Votes", map.minus_votes),
                rgb(255, 96, 86));
    draw_button(download_button, Shortcut::download, "Download map");

    Box box = button_box(button_count());
    box.bottom = view().bottom() - 16;
    draw_plate(box, editor_colours::plate);
    draw_paragraph({box.left + 12, box.top + 10}, map.description, 100);
}

}  // namespace vyx
