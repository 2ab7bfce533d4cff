/*
 * Offers the special weapons for VYX-Points in a grid. An index stands for the same weapon in
 * wares, special_weapons, weapon_angle and the images of spr_weaponry. act either reports that the
 * weapon is already unlocked or hands the clerk a price, a question and the action that unlocks
 * it. The step handler tilts the icon under the cursor, and draw_icon reads that tilt.
 */
#include "game/progression/tabs/weaponry.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/progression/tab_drawing.hpp"

namespace vyx {

namespace {

/// In the order of `special_weapons`.
constexpr std::array<Ware, special_weapons.size()> wares{{
    {"AWP", 16,
     "AWP, THE sniper.#Now you can be a sharp-shooter too!#"
     "Not to say it's useful on zombies. But it's still fun!"},
    {"Crossbow", 14,
     "You know why it is called crossbow?#Because it's shaped like a#cross, and it's a bow!#"
     "Really powerful single-shot weapon."},
    {"MeGu", 60, "Experimental gadget that seems to#transform any (un)living object to an#piece of meat!"},
    {"RiDoRiziRaruvu", 35, "Nope.#Not related to any other cannon#in any way."},
    {"BG", 25,
     "Another experimental weapon.#Shoots razor sharp blades (made from razors!)#"
     "Slices everyone who is on the#wrong side of the gun."},
    {"RPG", 30, "Like the Grenade Launcher, but#easier to aim with. Makes things go BOOM"},
    {"D.O.M.", 100,
     "It came from Mars, well, what is left of it.#No-one really knows what it does,#"
     "but it looks pretty deadly.#*PREMIUM WEAPON*"},
}};

}  // namespace

obj_weaponry::obj_weaponry() : GridTab({.count = wares.size()}) {
    // Starts above both resting angles, so the icons sink from 35 to 25 in ten visible steps. One
    // that starts under the cursor keeps 35 until the cursor leaves it, and on later visits rises
    // no further than 32.
    weapon_angle.fill(35);
}

void obj_weaponry::on_step() {
    GridTab::on_step();
    for (int index = 0; visible && index < std::ssize(weapon_angle); ++index) {
        int& angle = weapon_angle[index];
        if (index == cursor && angle < 32) ++angle;
        if (index != cursor && angle > 25) --angle;
    }
}

void obj_weaponry::act(int index) {
    const Weapon weapon = special_weapons[index];
    // Checked before any sale is offered, so a weapon already unlocked is not paid for twice.
    if (weapon_unlocked(weapon))
        return clerk.tell("Weapon unlocked!#You can now get this weapon from the fridge!");
    const int price = wares[index].price;
    clerk.sell({.price = price,
                .question = fmt::format("Are you sure you want to buy this weapon?#"
                                        "You would have#{} VYX-Points left after purchase?",
                                        points_left_after(price)),
                .grant = [weapon] { unlock_weapon(weapon); }});
}

// The order of drawing matters: tile first, then the gun, then the glow, then the enlarged gun
// with its price on top. A locked weapon is a black silhouette until the cursor reaches it, when
// it turns grey and is labelled as locked.
void obj_weaponry::draw_icon(int index, Vec2 at) const {
    const bool unlocked = weapon_unlocked(special_weapons[index]);
    const auto draw_gun = [&](double scale, Colour tint, double alpha) {
        draw_sprite(spr_weaponry, index, at.x, at.y,
                    {scale, scale, static_cast<double>(weapon_angle[index]), tint, alpha});
    };
    draw_sprite(spr_icon_tile, index == cursor ? 1 : 0, at.x, at.y);
    if (index != cursor) draw_gun(1, unlocked ? Colour::white : Colour::black, 0.9);
    if (lit(index)) {
        const PenScope glowing({.blend = Blend::add});
        draw_gun(1.8, Colour::lime, 1);
    }
    // What follows belongs to the icon under the cursor, whose plain gun was left out above
    // because the larger one replaces it.
    if (index != cursor) return;
    draw_gun(1.5, unlocked ? Colour::white : Colour::grey, 1);
    draw_price(at + Vec2{0, 22}, wares[index].price);
    if (!unlocked) draw_description(at - Vec2{0, 7}, "Locked...");
}

void obj_weaponry::draw_caption() const {
    draw_name_and_text(wares[cursor].name, wares[cursor].description);
}

}  // namespace vyx
