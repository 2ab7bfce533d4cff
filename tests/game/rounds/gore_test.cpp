/*
 * Creates blood, heads and debris by hand and checks where they settle, how many may exist at
 * once, and that they vanish in time. A piece that is refused ends itself while it is being
 * created, so tests look at ended() right after create.
 */
#include "game/rounds/gore.hpp"

#include "game/weapons/explosives.hpp"
#include "support/game_test.hpp"

namespace vyx {
namespace {

using GoreTest = GameTest;

constexpr Vec2 in_view{800, 440};

TEST_F(GoreTest, DropThatFallsOutOfTheRoomIsRemoved) {
    start_arena();
    create<obj_blood_dripping>(800, Arena::floor_y + 50);
    step(40);
    EXPECT_FALSE(exists<obj_blood_dripping>());
}

TEST_F(GoreTest, GoreIsCappedAndClearsItselfAway) {
    start_arena();
    step(30);
    for (int piece = 0; piece < 200; ++piece) {
        create<obj_bloodyhead>(in_view);
        create<obj_gore>(in_view);
    }
    EXPECT_EQ(count_of<obj_bloodyhead>(), 12);
    EXPECT_EQ(count_of<obj_gore>() + count_of<o_gore_screen>(), 18);
    for (int stain = 0; stain < 200; ++stain) create<obj_blood_on_wall>(in_view);
    // Heads and stains share one limit: with 12 heads in the room, 98 stains fit.
    EXPECT_EQ(stains_and_heads(), 110);

    throw_droplet(in_view, 45);
    create<obj_swat_shield>(in_view);
    step(1200);
    EXPECT_EQ(stains_and_heads(), 0);
    EXPECT_FALSE(exists<obj_gore>() || exists<ScreenDebris>() || exists<OneShotEffect>() ||
                 exists<obj_small_blood>() || exists<obj_swat_shield>() || exists<obj_blood_dripping>());
}

TEST_F(GoreTest, PuddleNeedsAWideFloorOrCeiling) {
    std::string ceiling;
    // Seven blocks from 704 to 896 form a ledge up to x = 928. Its underside is at 256 + 32 = 288,
    // where the smear must stick, turned upside down. The point at 710 is only 6 from the ledge's
    // left end.
    for (int x = 704; x < 928; x += 32) ceiling += fmt::format("place obj_solid {} 256\n", x);
    start_arena({.more = ceiling});
    EXPECT_EQ(create<obj_floor_blood>(800, 450).y, Arena::floor_y);
    const auto& smear = create<obj_floor_blood>(800, 296);
    EXPECT_EQ(smear.y, 288);
    EXPECT_EQ(smear.image_angle, 180);
    EXPECT_TRUE(create<obj_floor_blood>(710, 240).ended()) << "at the end of a ledge";
    EXPECT_TRUE(create<obj_floor_blood>(800, 400).ended()) << "in the air";
}

TEST_F(GoreTest, OptionsRefuseBloodAndHeadsButNotThePerksExplosion) {
    start_arena();
    global().bloodandgore = global().flyingheads = false;
    global().perk_selected = Perk::xpl_bullets;
    EXPECT_TRUE(create<obj_blood_on_wall>(in_view).ended());
    EXPECT_TRUE(create<obj_small_blood>(in_view).ended());
    EXPECT_TRUE(create<obj_bloodyhead>(in_view).ended());
    // The three refused pieces leave one grenade between them: a piece that ends itself can still
    // set off the perk's explosion.
    EXPECT_EQ(count_of<obj_grenade2>(), 1);
}

}  // namespace
}  // namespace vyx
