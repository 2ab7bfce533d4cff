/*
 * Shows one emblem per trophy in a grid and describes the one under the cursor. The grid's index
 * serves as the Trophy value, as the emblem's image and as the place in conditions, so all three
 * have to keep the same order. Nothing can be bought or changed here: acts is false, and ownership
 * is merely looked up for drawing.
 */
#include "game/progression/tabs/trophies.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/progression/tab_drawing.hpp"

namespace vyx {

namespace {

// Indexed by the number of the Trophy. A new trophy needs its text at the matching place, since an
// array with too few entries still compiles and leaves the last captions blank.
constexpr std::array<std::string_view, trophy_count> conditions{
    "Get 100 headshots in one match.",
    "Help your friend in need.",
    "Own atleast 5000 in one match.",
    "Fight your way to round 20.",
    "Get 5 meats in a single game",
    "Kill 15 zombies with katana and 25 with saw",
    "Get promoted to rank 10!",
    "Get promoted to rank 30!",
    "You have played VYX for an hour!",
    "You have WASTED 5 hours of your life!",
    "And still going?!",
    "Go see your friends!",
    "Kill 5 thousand zombies in total.",
    "Kill 10 thousand zombies in total.",
    "Slice 53 zombies in a single game",
    "Encounter all 3 tanks and get rid of them.",
    "Grill 50 zombies with flame in a single game",
    "Get the RiDoRiziRaruvu and kill#10 zombies within 10 seconds",
    "Get a shotgun and make 20#zombies crawl in front of you",
    "Open all the areas in a single game",
    "Get yourself killed with a grenade. Dumbass.",
    "Stand still for 30 seconds,#wondering about your life",
    "Find the fridge and make it disappear.#Repeat 3 times",
    "Zombies are not ment to fly.#Make them stop!",
    "Kill the zombie bear before he#takes all of your money!",
    "Survive 4 minutes in ABANDONED HOSPITAL#in CHALLENGE mode.",
    "Survive 4 minutes in RED SNOW#in CHALLENGE mode.",
    "Survive 4 minutes in MALL OF THE DEAD#in CHALLENGE mode.",
    "Survive 4 minutes in ARISE#in CHALLENGE mode.",
    "Survive 4 minutes in AREA 73#in CHALLENGE mode.",
    "Survive 4 minutes in HOMERUN#in CHALLENGE mode.",
};

/// Two trophies pay more than they promise.
int promised_reward(Trophy trophy) {
    // These figures go into the caption alone. For medic and meaty_strike they take the place of
    // the reward in the trophy table, so a change to that table does not reach the text of these
    // two.
    if (trophy == Trophy::medic) return 4;
    return trophy == Trophy::meaty_strike ? 6 : trophy_info(trophy).reward;
}

}  // namespace

obj_trophys::obj_trophys()
    : GridTab({.count = trophy_count, .first_row_y = 162, .reach = emblem_reach, .acts = false}) {}

void obj_trophys::draw_icon(int index, Vec2 at) const {
    const bool owned = owns_trophy(static_cast<Trophy>(index));
    // Won emblems are tinted too, a lighter grey than the missing ones, and the mark goes on
    // afterwards so that it lies over the emblem.
    draw_emblem(spr_trophys, index, at, owned ? Colour::grey : Colour::dark_grey);
    owned ? draw_tick(at) : draw_lock(at);
}

void obj_trophys::draw_caption() const {
    const auto trophy = static_cast<Trophy>(cursor);
    draw_name_and_text(trophy_info(trophy).title, fmt::format("{}#(Reward: {} VYX-Points)",
                                                              conditions[cursor], promised_reward(trophy)));
}

}  // namespace vyx
