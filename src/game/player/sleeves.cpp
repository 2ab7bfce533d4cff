/*
 * Answers two questions about the player's arms: which colour and length of sleeve go with a
 * torso, and which sprite shows that sleeve for a given sprite. The first is read from torso.ini,
 * which scr_torso_ini() fills from a built-in table and the two setters change one value at a
 * time; sleeves_of() reads only the file, never the table. The second is a lookup in
 * sleeve_overlays, made by scr_sleeves_init(). The section names and the number format must agree
 * between the writer, the setters and the reader.
 */
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/player/outfit.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {
namespace {

constexpr std::string_view torso_file = "torso.ini";

// One row of the built-in table. The torso is stored rather than taken from the row's index
// because the numbers have gaps: 31 is followed by 33, and 40 by 44.
struct TorsoSleeves {
    int torso;
    Sleeves sleeves;
};

constexpr auto bare = SleeveLength::none;
constexpr auto half = SleeveLength::short_sleeves;
// Also the upper bound to which sleeves_of() clamps a stored length, so it has to stay the highest
// value of the enum.
constexpr auto full = SleeveLength::long_sleeves;

constexpr TorsoSleeves torso_sleeves[] = {
    {0, {rgb(76, 124, 135), full}},   {1, {rgb(46, 48, 52), half}},     {2, {rgb(137, 144, 149), half}},
    {3, {rgb(82, 50, 21), full}},     {4, {rgb(214, 191, 173), bare}},  {5, {rgb(46, 48, 52), full}},
    {6, {rgb(40, 40, 94), bare}},     {7, {rgb(214, 191, 173), bare}},  {8, {rgb(44, 72, 135), full}},
    {9, {rgb(33, 28, 65), full}},     {10, {rgb(20, 45, 61), half}},    {11, {rgb(121, 127, 132), full}},
    {12, {rgb(121, 127, 132), full}}, {13, {rgb(30, 30, 34), full}},    {14, {rgb(239, 91, 143), full}},
    {15, {rgb(215, 215, 215), full}}, {16, {rgb(46, 48, 52), full}},    {17, {rgb(44, 72, 135), half}},
    {18, {rgb(214, 191, 173), bare}}, {19, {rgb(44, 72, 135), full}},   {20, {rgb(21, 21, 29), half}},
    {21, {rgb(44, 61, 48), half}},    {22, {rgb(150, 22, 46), half}},   {23, {rgb(46, 48, 52), full}},
    {24, {rgb(41, 17, 77), half}},    {25, {rgb(214, 191, 173), bare}}, {26, {rgb(44, 61, 48), full}},
    {27, {rgb(181, 169, 222), bare}}, {28, {rgb(191, 167, 149), bare}}, {29, {rgb(246, 246, 246), full}},
    {30, {rgb(76, 62, 46), full}},    {31, {rgb(246, 246, 246), half}}, {33, {rgb(82, 50, 21), full}},
    {34, {rgb(85, 74, 46), full}},    {35, {rgb(246, 246, 246), full}}, {36, {rgb(153, 152, 96), full}},
    {38, {rgb(160, 160, 160), full}}, {40, {rgb(65, 65, 65), half}},    {44, {rgb(218, 211, 24), half}},
    {45, {rgb(231, 231, 231), full}}, {46, {rgb(48, 34, 25), full}},
};

// The order of the file's lines.
constexpr int colour_order[] = {44, 45, 33, 34, 31, 29, 27, 25, 23, 21, 19, 17, 15, 13,
                                11, 9,  7,  5,  3,  1,  0,  2,  4,  6,  8,  10, 12, 14,
                                16, 18, 20, 22, 24, 26, 28, 30, 35, 36, 38, 40, 46};
// The same torsos as in colour_order, arranged differently near both ends. Each must have a row in
// torso_sleeves, and a torso added to that table has to be added to both lists to reach the file.
constexpr int length_order[] = {46, 40, 36, 35, 31, 29, 27, 25, 23, 21, 19, 17, 15, 13,
                                11, 9,  7,  5,  3,  1,  0,  2,  4,  6,  8,  10, 12, 14,
                                16, 18, 20, 22, 24, 26, 28, 30, 34, 33, 38, 45, 44};

// The torso must have a row, because the search result is dereferenced as it is. Both calls in
// scr_torso_ini() take their numbers from the order lists, whose entries all have one.
const Sleeves& built_in_sleeves(int torso) {
    return std::ranges::find(torso_sleeves, torso, &TorsoSleeves::torso)->sleeves;
}

/// A semicolon ends the value.
int stored_number(std::string_view section, int torso) {
    const std::string text = ini(torso_file).text(section, std::to_string(torso), "0");
    // A value of "2;" is cut to "2" and gives 2. Text that is no number gives 0, and so does a
    // torso without a line, such as 32, which the built-in table does not have.
    return round_even(parse_real(split(text, ';').front()).value_or(0));
}

// The first member is the key of the row; the other two are its sleeve sprites.
struct SleeveOverlays {
    SpriteId sprite;
    SpriteId short_sleeves;
    SpriteId long_sleeves;
};

// Marks an overlay that does not exist. The short sleeves of spr_player_reviving are such a case,
// and scr_sleeves_init() then returns the sprite unchanged.
constexpr auto none = SpriteId::none;

// A reload may share both overlays of its plain sprite, as spr_rifle_reload does, or only one of
// them: spr_bgv23_reload has long sleeves of its own and borrows the short ones.
constexpr SleeveOverlays sleeve_overlays[] = {
    {spr_ak47, spr_ak47_sleeve_short, spr_ak47_sleeve_long},
    {spr_ak_reload, spr_ak_reload_sleeve_short, spr_ak_reload_sleeve_long},
    {spr_AUG, spr_AUG_sleeve_short, spr_AUG_sleeve_long},
    {spr_AUG_reload, spr_AUG_reload_sleeve_short, spr_AUG_reload_sleeve_long},
    {spr_auto_shotgun, spr_auto_shotgun_sleeve_short, spr_auto_shotgun_sleeve_long},
    {spr_auto_shotgun_reload, spr_auto_shotgun_reload_sleeve_short, spr_auto_shotgun_reload_sleeve_long},
    {spr_awp, spr_awp_sleeve_short, spr_awp_sleeve_long},
    {spr_awp_reload, spr_awp_reload_sleeve_short, spr_awp_reload_sleeve_long},
    {spr_BG, spr_BG_sleeve_short, spr_BG_sleeve_long},
    {spr_BG_reload, spr_BG_reload_sleeve_short, spr_BG_reload_sleeve_long},
    {spr_bgv23, spr_bgv23_sleeve_short, spr_bgv23_sleeve_long},
    {spr_bgv23_reload, spr_bgv23_sleeve_short, spr_bgv23_reload_sleeve_long},
    {spr_crossbow, spr_crossbow_sleeve_short, spr_crossbow_sleeve_long},
    {spr_crossbow_reload, spr_crossbow_sleeve_short, spr_crossbow_sleeve_long},
    {spr_DB_shotgun, spr_DB_shotgun_sleeve_short, spr_DB_shotgun_sleeve_long},
    {spr_DB_shotgun_reload, spr_DB_shotgun_sleeve_short, spr_DB_shotgun_sleeve_long},
    {spr_desert_eagle, spr_desert_eagle_sleeve_short, spr_desert_eagle_sleeve_long},
    {spr_desert_eagle_reload, spr_desert_eagle_reload_sleeve_short, spr_desert_eagle_reload_sleeve_long},
    {spr_dom, spr_dom_sleeve_short, spr_dom_sleeve_long},
    {spr_dom_reload, spr_dom_reload_sleeve_short, spr_dom_reload_sleeve_long},
    {spr_dual_handgun_reload, spr_dual_handgun_reload_sleeve_short, spr_dual_handgun_reload_sleeve_long},
    {spr_famas, spr_famas_sleeve_short, spr_famas_sleeve_long},
    {spr_famas_reload, spr_famas_reload_sleeve_short, spr_famas_reload_sleeve_long},
    {spr_flamethower, spr_flamethower_sleeve_short, spr_flamethower_sleeve_long},
    {spr_giga, spr_giga_sleeve_short, spr_giga_sleeve_long},
    {spr_handgun, spr_handgun_sleeve_short, spr_handgun_sleeve_long},
    {spr_handgun_reload, spr_handgun_reload_sleeve_short, spr_handgun_reload_sleeve_long},
    {spr_heavygun, spr_heavygun_sleeve_short, spr_heavygun_sleeve_long},
    {spr_heavygun_back, spr_heavygun_back_sleeve_short, spr_heavygun_back_sleeve_long},
    {spr_hit_axe, spr_hit_axe_sleeve_short, spr_hit_axe_sleeve_long},
    {spr_katana_bloody, spr_hit_axe_sleeve_short, spr_hit_axe_sleeve_long},
    {spr_katana_back, spr_katana_back_sleeve_short, spr_katana_back_sleeve_long},
    {spr_m60, spr_m60_sleeve_short, spr_m60_sleeve_long},
    {spr_m60_reload, spr_m60_reload_sleeve_short, spr_m60_reload_sleeve_long},
    {spr_machinegun, spr_machinegun_sleeve_short, spr_machinegun_sleeve_long},
    {spr_MeGu, spr_MeGu_sleeve_short, spr_MeGu_sleeve_long},
    {spr_megu_reload, spr_megu_reload_sleeve_short, spr_megu_reload_sleeve_long},
    {spr_mp, spr_mp_sleeve_short, spr_mp_sleeve_long},
    {spr_mp5k, spr_mp5k_sleeve_short, spr_mp5k_sleeve_long},
    {spr_mp5k_reload, spr_mp5k_reload_sleeve_short, spr_mp5k_reload_sleeve_long},
    {spr_mp_reload, spr_mp_reload_sleeve_short, spr_mp_reload_sleeve_long},
    {spr_murphy, spr_murphy_sleeve_short, spr_murphy_sleeve_long},
    {spr_murphy_reload, spr_murphy_reload_sleeve_short, spr_murphy_reload_sleeve_long},
    {spr_p90, spr_p90_sleeve_short, spr_p90_sleeve_long},
    {spr_p90_reload, spr_p90_reload_sleeve_short, spr_p90_reload_sleeve_long},
    {spr_player_dead, spr_player_dead_sleeve_short, spr_player_dead_sleeve_long},
    {spr_player_reviving, none, spr_player_reviving_sleeve_long},
    {spr_player_reviving_hand, spr_player_reviving_hand_sleeve_short, spr_player_reviving_hand_sleeve_long},
    {spr_reload_flamethower, spr_reload_flamethower_sleeve_short, spr_reload_flamethower_sleeve_long},
    {spr_rifle, spr_rifle_sleeve_short, spr_rifle_sleeve_long},
    {spr_rifle_reload, spr_rifle_sleeve_short, spr_rifle_sleeve_long},
    {spr_rpg, spr_rpg_sleeve_short, spr_rpg_sleeve_long},
    {spr_rpg_empty, spr_rpg_sleeve_short, spr_rpg_empty_sleeve_long},
    {spr_rpk, spr_rpk_sleeve_short, spr_rpk_sleeve_long},
    {spr_rpk_reload, spr_rpk_reload_sleeve_short, spr_rpk_reload_sleeve_long},
    {spr_saw, spr_saw_sleeve_short, spr_saw_sleeve_long},
    {spr_saw_bloody, spr_saw_sleeve_short, spr_saw_sleeve_long},
    {spr_chainsaw_upgrade, spr_saw_sleeve_short, spr_saw_sleeve_long},
    {spr_saw_back, spr_saw_back_sleeve_short, spr_saw_back_sleeve_long},
    {spr_sawn_off, spr_sawn_off_sleeve_short, spr_sawn_off_sleeve_long},
    {spr_sawn_off_reload, spr_sawn_off_reload_sleeve_short, spr_sawn_off_reload_sleeve_long},
    {spr_shotgun, spr_shotgun_sleeve_short, spr_shotgun_sleeve_long},
    {spr_shotgun_reload, spr_shotgun_reload_sleeve_short, spr_shotgun_reload_sleeve_long},
    {spr_thompson, spr_thompson_sleeve_short, spr_thompson_sleeve_long},
    {spr_thompson_reload, spr_thompson_reload_sleeve_short, spr_thompson_reload_sleeve_long},
    {spr_throw_grenade, spr_throw_grenade_sleeve_short, spr_throw_grenade_sleeve_long},
    {spr_uzi_reload, spr_uzi_reload_sleeve_short, spr_uzi_reload_sleeve_long},
    {spr_winchester, spr_winchester_sleeve_short, spr_winchester_sleeve_long},
    {spr_winchester_reload, spr_winchester_reload_sleeve_short, spr_winchester_reload_sleeve_long},
};

}  // namespace

void scr_torso_ini() {
    std::string text = "\r\n[color]";
    for (const int torso : colour_order) {
        // The colour goes in as one whole number, the form that colour_from_number() turns back in
        // sleeves_of().
        text += fmt::format("\r\n{}={}", torso, number_of(built_in_sleeves(torso).colour));
    }
    text += "\r\n[length]";
    for (const int torso : length_order) {
        text += fmt::format("\r\n{}={}", torso, static_cast<int>(built_in_sleeves(torso).length));
    }
    // The semicolon directly follows the last length, that of torso 44, and stored_number() has to
    // cut it off again.
    files().write(torso_file, text + ";\r\n");
}

Sleeves sleeves_of(int torso) {
    // The file can hold any number, and the clamp keeps the cast below within the enum: a stored
    // 99 becomes full, and -1 becomes 0.
    const int length = std::clamp(stored_number("length", torso), 0, static_cast<int>(full));
    return {colour_from_number(stored_number("color", torso)), static_cast<SleeveLength>(length)};
}

void set_sleeve_colour(int torso, Colour colour) {
    ini(torso_file).set("color", std::to_string(torso), number_of(colour));
}

void set_sleeve_length(int torso, SleeveLength length) {
    // Stored as the enum's number, so renumbering SleeveLength would change the meaning of files
    // already written.
    ini(torso_file).set("length", std::to_string(torso), static_cast<int>(length));
}

// Returns the overlay, or the given sprite itself when there is none, so a result equal to the
// argument means that no sleeve was found.
SpriteId scr_sleeves_init(SpriteId sprite, SleeveLength length) {
    // The length test is needed because the choice below treats everything but full as short, and
    // would give bare arms short sleeves.
    if (sprite == none || length == bare) return sprite;
    // An upgraded look without a row of its own has its arms where its plain twin has them.
    for (const SpriteId look : {sprite, plain_look(sprite)}) {
        const auto* row = std::ranges::find(sleeve_overlays, look, &SleeveOverlays::sprite);
        // Only a missing row leads on to the plain twin. A row that is found settles the matter,
        // even if its overlay is none.
        if (row == std::end(sleeve_overlays)) continue;
        const SpriteId overlay = length == full ? row->long_sleeves : row->short_sleeves;
        return overlay == none ? sprite : overlay;
    }
    return sprite;
}

}  // namespace vyx
