/*
 * Lets the player turn through ten recipes and build the current one from stored materials. A
 * click on the current icon or the pad's button leads to offer_build, which checks materials and
 * skill and then asks for confirmation; build runs as the action of that question. The panel reads
 * the same stock and skill level as those checks, so red figures or the lock tell in advance why a
 * build would be refused.
 */
#include "game/progression/tabs/workbench.hpp"

#include "assets/fonts.hpp"
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/core/unlocks.hpp"
#include "game/menus/widgets.hpp"
#include "game/progression/tab_drawing.hpp"

namespace vyx {

namespace {

// A recipe's place in the table is its number in the carousel and the image that draw_item takes
// from spr_workbench, so the table and the sprite must be reordered together.
struct Recipe {
    Item item;
    std::string_view name;
    // Indexed by the number of the Material. The molotov's {0, 1, 0, 0, 0, 1} means one rag and
    // one alcohol.
    std::array<int, material_count> needed;  ///< Scrap, rag, ammo, plasma, chip, alcohol.
    int level_needed;                        ///< Of the HANDYMAN skill.
    std::string_view description;
};

// clang-format off
constexpr std::array<Recipe, 10> recipes{{
    {Item::molotovs,      "Molotov",       {0, 1, 0, 0, 0, 1},  1, "Molotovs fire things up"},
    {Item::land_mine,     "Mine",          {1, 0, 0, 0, 1, 0},  1, "Zombies are stupid..#They just walk into these"},
    {Item::flame_trap,    "Flame trap",    {1, 1, 0, 0, 1, 2}, 10, "Advanced version of mine."},
    {Item::gun_turret,    "LVL1 Turret",   {2, 0, 1, 0, 1, 0},  5, "Small turret. Helps you a bit."},
    {Item::plasma_turret, "LVL2 Turret",   {3, 0, 0, 2, 1, 0}, 10, "Plasma turret. This thing can actually#"
                                                                   "stop smaller waves of zombies"},
    {Item::security_bot,  "Security bot",  {3, 0, 2, 0, 3, 0}, 10, "Small metallic robot. It's not#"
                                                                   "too smart, but get's the job done."},
    {Item::plasma_bot,    "PlasmaBot",     {4, 0, 0, 3, 3, 0}, 15, "It's not much smarter than the normal#"
                                                                   "robot, but it shoots plasma."},
    {Item::plasma_shield, "Plasma shield", {0, 1, 0, 2, 1, 0}, 10, "Protects the player for a#short period of time."},
    {Item::health_pack,   "Health pack",   {0, 2, 0, 0, 0, 2}, 15, "Recover yourself in the middle#of the battle!"},
    {Item::spinner,       "The spinner",   {5, 0, 0, 0, 1, 0}, 10, "To put it briefly, this is an#"
                                                                   "killing machine. It spins around,#"
                                                                   "and hits the zombies near it."},
}};
// clang-format on

int owned(int material) {
    return stock(static_cast<Material>(material));
}

// A material that the recipe doesn't need asks for 0, so an empty stock passes.
bool has_materials(const Recipe& recipe) {
    for (int material = 0; material < material_count; ++material) {
        if (owned(material) < recipe.needed[material]) return false;
    }
    return true;
}

bool has_skill(const Recipe& recipe) {
    return skill_level(Skill::handyman) >= recipe.level_needed;
}

// Counts on offer_build having found enough of everything, since the subtraction itself doesn't
// stop at zero. Materials that aren't needed are written back unchanged.
void build(const Recipe& recipe) {
    for (int material = 0; material < material_count; ++material)
        set_stock(static_cast<Material>(material), owned(material) - recipe.needed[material]);
    set_stock(recipe.item, saturating_sum(stock(recipe.item), 1));
    scr_sound_play(snd_craft);
    scr_vibration(Haptic::knock);
}

void draw_material(Vec2 panel, int material, int needed) {
    constexpr std::array labels{"SCRAP", "RAG", "AMMO", "PLASMA", "CHIP", "ALCOHOL"};
    constexpr int lit_cell = 1;
    // The six materials fill two columns of three, top to bottom. Plasma, number 3, gets column 1
    // and row 0, which is 50 to the right of the panel's centre and 44 above it.
    const int column = material / 3;
    const int row = material % 3;
    const Vec2 cell = panel + Vec2{(column - 0.5) * 100, (row - 1) * 44.0};
    if (needed > 0) draw_sprite(spr_craft_grid, lit_cell, cell.x, cell.y, {.alpha = 0.2});
    // Gives 0.5 for a material the recipe doesn't use and at least 1.5, thus full strength, for
    // one it does.
    draw_sprite(spr_craft_materials, material, cell.x - 29, cell.y, {.alpha = needed + 0.5});
    // Red marks a shortage: with one plasma in stock, the LVL2 Turret shows (1/2) in red, and with
    // two it shows (2/2) in white.
    const Colour colour = needed == 0                 ? Colour::grey
                          : owned(material) >= needed ? Colour::white
                                                      : Colour::red;
    draw_description(cell + Vec2{16, -13},
                     fmt::format("{}#({}/{})", labels[material], owned(material), needed), colour);
}

void draw_recipe(Vec2 panel, const Recipe& recipe) {
    draw_sprite(spr_craft_grid, 0, panel.x, panel.y);
    for (int material = 0; material < material_count; ++material)
        draw_material(panel, material, recipe.needed[material]);
    // The dark veil and the notice have to be drawn after the materials, which stay faintly
    // visible beneath them.
    if (has_skill(recipe)) return;
    draw_sprite(spr_craft_grid, 0, panel.x, panel.y, {.tint = Colour::black, .alpha = 0.5});
    fill_rectangle(Box{-102, -20, 102, 22}.moved(panel), Colour::black, 0.75);
    draw_sprite(spr_menu_buttons, button_image::lock, panel.x, panel.y - 31);
    const PenScope lettering({.font = font2, .halign = HAlign::centre, .valign = VAlign::middle});
    scr_text_outline_small(panel.x, panel.y + 1,
                           fmt::format("LEVEL {} HANDYMAN#REQUIRED", recipe.level_needed), Colour::black,
                           Colour::red);
}

}  // namespace

obj_workbench::obj_workbench() : CarouselTab(recipes.size(), Trigger::press) {}

void obj_workbench::on_click(bool on_current_icon) {
    // Clicks elsewhere don't build anything, so turning the carousel with the pointer can't raise
    // the question by accident.
    if (on_current_icon) offer_build();
}

void obj_workbench::read_pad() {
    // Returns before the stick is read, so the offer is for the recipe shown and the carousel
    // doesn't turn in the same step.
    if (pad_tapped(PadButton::a)) return offer_build();
    if (const int step = read_pad_step(); step != 0) turn(step);
}

void obj_workbench::offer_build() {
    const Recipe& recipe = recipes[current];
    // Materials are tested first, so a player who lacks both materials and skill is told about the
    // materials.
    if (!has_materials(recipe)) {
        clerk.tell(fmt::format("You don't have enough material to build {}!", recipe.name));
    } else if (!has_skill(recipe)) {
        clerk.tell(fmt::format("You need higher HANDYMAN level to build {}!", recipe.name));
    } else {
        // The recipe is captured by reference because the answer comes later than this call: it
        // refers to an entry of the constant table, which outlives the question, and not to a
        // local copy.
        clerk.confirm(fmt::format("Do you want to build one {}?", recipe.name), [&recipe] { build(recipe); });
    }
}

void obj_workbench::on_draw() {
    const Recipe& recipe = recipes[current];
    const Vec2 panel{x + 108, y - 16};
    draw_carousel(has_focus());
    draw_recipe(panel, recipe);
    draw_description(panel + Vec2{0, 76}, recipe.description);

    draw_sprite(spr_skills, row_image::handyman, x + 20, 70);
    const PenScope lettering({.font = font_heading, .valign = VAlign::middle});
    scr_text_outline_small(x + 40, 70, fmt::format("{}   ({})", recipe.name, stock(recipe.item)));
}

// The carousel supplies place and style, and the index alone chooses the picture.
void obj_workbench::draw_item(int index, Vec2 at, const SpriteStyle& style) const {
    draw_sprite(spr_workbench, index, at.x, at.y, style);
}

}  // namespace vyx
