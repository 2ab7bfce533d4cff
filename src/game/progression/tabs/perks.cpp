/*
 * Sells perks and chooses which are worn. act() sends an owned perk to choose() and any other to
 * the clerk, whose sale ends in grant_perk(). The worn perks live in two global slots, and each
 * change is also written to the ini store. The second slot counts only with the Double the fun
 * bonus, and choices then alternate between the slots.
 */
#include "game/progression/tabs/perks.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/unlocks.hpp"
#include "game/progression/tab_drawing.hpp"

namespace vyx {

namespace {

/// By perk number.
constexpr std::array<Ware, 11> wares{{
    {"Nothing!", 0, "Simple, no perk.#"},
    {"More IS better!", 6, "Instead of having 2 grenades in the start,#you will have 4!#"},
    {"Headshot!", 10, "Deliver extra damage with every headshot!#"},
    {"Grenade juggernaut!", 5, "Just a scratch.#You get no damage from any explosives#"},
    {"Golden bullets", 20, "Increases the piercing ability for every weapon.#"},
    {"Rewind", 30, "When down, you will#be automatically revived (once)#"},
    {"Steroids", 25, "Slay the zombies only using your katana and#unbelievable stength!#"},
    {"XPL-Bullets!", 100, "Makes things go BOOM!#NOTE! Cannot be used in multiplayer!#"},
    {"Lumberjack!", 30, "Start off with chainsaw.#Thank god it was#\"bring your chainsaw to work\" day!#"},
    {"Regeneration", 40,
     "You only ate healthy foods. Now your#health is regenerating a bit after every round.#"
     "Logical, isn't it?#"},
    {"MeatMan", 15, "Carrying 10 meat pieces in your pockets. Why?#Why not?#"},
}};

// Perk 0 means no perk and is free to everyone, so it never reaches the sale and its entry in the
// array isn't read.
bool owns_perk(int number) {
    return number == 0 || global().perk[number];
}

bool second_slot_open() {
    return owns_overkill(Overkill::double_the_fun);
}

void wear_in_first_slot(Perk perk) {
    global().perk_selected = perk;
    scr_ini_write_real("rank", "selected_perk", static_cast<int>(perk));
}

void wear_in_second_slot(Perk perk) {
    global().perk_selected2 = perk;
    scr_ini_write_real("rank", "SP2", static_cast<int>(perk));
}

void grant_perk(int bought) {
    global().perk[bought] = true;
    // Writes the state of every perk but 0, not just the new one. The bought perk then goes into
    // the first slot, whichever slot's turn it is.
    for (int number = 1; number < std::ssize(wares); ++number)
        scr_ini_write_real("perks", std::to_string(number), owns_perk(number));
    wear_in_first_slot(static_cast<Perk>(bought));
}

}  // namespace

obj_perks::obj_perks()
    : GridTab({.count = wares.size(),
               .first_row_y = 168,
               .reach = emblem_reach,
               .pointer = Trigger::release,
               .pad = Trigger::press,
               .pad_delay = 2}) {
    // Starts on the worn perk. The clamp matters because the caption uses `cursor` as an index
    // into `wares` without a check.
    cursor = std::clamp<int>(static_cast<int>(global().perk_selected), 0, wares.size() - 1);
}

void obj_perks::act(int index) {
    if (owns_perk(index)) return choose(static_cast<Perk>(index));
    const int price = wares[index].price;
    clerk.sell({.price = price,
                .question = fmt::format("Are you sure you want to buy this perk?#"
                                        "You would have: {} #VYX-Points left after purchase?",
                                        points_left_after(price)),
                .grant = [index] { grant_perk(index); }});
}

void obj_perks::choose(Perk perk) {
    if (!second_slot_open()) return wear_in_first_slot(perk);
    // Compares with the slot that is not about to change. With perks 1 and 2 worn and the first
    // slot's turn, choosing 2 is refused and the turn stays; choosing 3 gives 3 and 2, and the
    // second slot is next.
    const Perk in_other_slot = second_slots_turn ? global().perk_selected : global().perk_selected2;
    if (perk == in_other_slot) return clerk.tell("You can't select the same perk twice!");
    second_slots_turn ? wear_in_second_slot(perk) : wear_in_first_slot(perk);
    second_slots_turn = !second_slots_turn;
}

void obj_perks::draw_icon(int index, Vec2 at) const {
    const auto perk = static_cast<Perk>(index);
    draw_emblem(spr_perks, index, at, owns_perk(index) ? Colour::grey : Colour::dark_grey);
    // The slot may hold a perk while it is closed, so both conditions are needed. The yellow tick
    // sits 5 to the left to stand apart from the first slot's.
    if (perk == global().perk_selected2 && second_slot_open()) draw_tick(at - Vec2{5, 0}, Colour::yellow);
    if (perk == global().perk_selected) draw_tick(at);
    if (!owns_perk(index)) draw_lock(at);
}

void obj_perks::draw_caption() const {
    draw_heading(x + middle, wares[cursor].name);
    draw_price({x + middle, description_y + 7}, wares[cursor].price);
    draw_description({x + middle, description_y + 18}, wares[cursor].description);
}

}  // namespace vyx
