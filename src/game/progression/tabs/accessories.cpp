/*
 * Sells stackable goods from a grid where a tile's index is both its `Item` number and its place
 * in `wares`, so the two orders must agree. Activating a tile runs act(), which refuses a full
 * stock or has the clerk open ask_amount(). That method shows the question, reads the shared
 * picker and, on the first answer, makes the purchase. Drawing reads the stock afresh, so a
 * finished sale shows in the count.
 */
#include "game/progression/tabs/accessories.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/text.hpp"
#include "game/core/unlocks.hpp"
#include "game/progression/purchase.hpp"
#include "game/progression/tab_drawing.hpp"

namespace vyx {

namespace {

/// In the order of `Item`.
constexpr std::array<Ware, 11> wares{{
    {"Dual wield pistols", 2, "God gave you two hands.#Why not use them both?"},
    {"Rotten meat", 2, "You really smell so bad,#zombies won't even#notice the difference? Yes."},
    {"Molotov Cocktails", 2, "May or may not make things to catch fire."},
    {"LVL 1 Turret", 2, "Automatic turret.#-Low range#-Low shooting speed#-Low amount of ammunition"},
    {"LVL 2 Turret", 4, "Lazor turret.#-Medium range#-Fast shooting speed#-Medium amount of ammunition"},
    {"LVL 3 Turret", 5, "This baby shoots frigging rockets!#What else you want to know??"},
    {"Barricade", 1, "Protect your privacy with these!"},
    {"Xplosive Barricade", 2, "These barricades xplode when#destroyed!"},
    {"Land Mines", 1,
     "Even if you put them in#a visible place, zombies#seem to be stupid enough#to step on them anyways."},
    {"Fridge..nator?", 2,
     "..And wait, there's more!#With the FRIDGENATOR you will start#your slaughtering journey with#"
     "RANDOM WEAPON!"},
    {"DesertEagle", 2, "It's all about size.#Bigger just is better."},
}};

}  // namespace

obj_accessories::obj_accessories() : GridTab({.count = wares.size(), .first_row_y = 170}) {}

void obj_accessories::act(int index) {
    if (stock(static_cast<Item>(index)) >= full_stock) return clerk.tell("You can't carry any more of these");
    clerk.open([this, index](bool& ask) { ask_amount(index, ask); });
}

void obj_accessories::ask_amount(int index, bool& ask) {
    const auto item = static_cast<Item>(index);
    const Ware& ware = wares[index];
    // Built anew on each call from the amount picked so far: at a price of 4, an amount of 3 shows
    // what is left after 12 points.
    const std::string question =
        fmt::format("{} ( {} VYX-P )#You would have {} VYX-Points left after purchase.", ware.name,
                    ware.price, points_left_after(ware.price * picked_amount()));
    const Answer answer = scr_ask_amount(question, ask);
    global().max_amount = full_stock - stock(item);  // Not before: opening the picker resets it.

    // Read again because the picker may have changed it during this call. Zero ends here, with
    // neither a purchase nor a refusal.
    const int amount = picked_amount();
    if (answer != Answer::first || amount == 0) return;
    // The stock grows only in the callback, so a purchase that is turned down leaves it alone and
    // brings up the message.
    if (!buy_with_vyx_points(ware.price * amount, [=] { set_stock(item, stock(item) + amount); }))
        clerk.tell(not_enough_points);
}

void obj_accessories::draw_icon(int index, Vec2 at) const {
    const int count = stock(static_cast<Item>(index));
    draw_sprite(spr_icon_tile, index == cursor ? 1 : 0, at.x, at.y);
    // The lime copy goes first and larger, 1.2 against at most 1.1, so it shows as a rim around
    // the icon. The scope ends additive blending before that icon is drawn.
    if (lit(index)) {
        const PenScope glowing({.blend = Blend::add});
        draw_sprite(spr_accessories, index, at.x, at.y, scaled(1.2, Colour::lime));
    }
    if (index == cursor) {
        draw_sprite(spr_accessories, index, at.x, at.y,
                    scaled(1.1, count > 0 ? Colour::white : Colour::grey));
        draw_price(at - Vec2{0, 27}, wares[index].price);
    } else {
        draw_sprite(spr_accessories, index, at.x, at.y, {.alpha = 0.9});
    }
    const PenScope lettering({.font = font0, .halign = HAlign::right});
    scr_text_outline_small(at.x + 21, at.y + 8, std::to_string(count));
}

void obj_accessories::draw_caption() const {
    draw_name_and_text(wares[cursor].name, wares[cursor].description);
}

}  // namespace vyx
