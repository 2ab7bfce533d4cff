/*
 * Checks the collision queries, the collision handlers and the path finder with blocks and crates
 * of 32 by 32, using coordinates where touching, overlapping and missing are a hair apart.
 * Handlers write to a log, which the tests read after a `step`.
 */
#include "engine_test.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;
using Collisions = EngineTest;

class BigCrate : public Crate {};

TEST_F(Collisions, FamiliesCountWheneverTheyAreFirstAskedFor) {
    // The big crate exists before anyone asks for `Crate`, so that first query has to find
    // entities that were made earlier.
    auto& big = create<BigCrate>(100, 0);
    EXPECT_EQ(find<Crate>(), &big);
    auto& plain = create<Crate>(200, 0);
    create<Block>();
    EXPECT_EQ(count_of<Crate>(), 2);
    EXPECT_EQ(count_of<BigCrate>(), 1);
    EXPECT_EQ(furthest<Crate>({0, 0}), &plain);

    int visited = 0;
    // The crate made inside the loop is not visited, and `plain`, destroyed during the first
    // round, is skipped. That leaves one visit, to `big`.
    for (Crate& crate : each<Crate>()) {
        create<Crate>(crate.position());
        plain.destroy();
        ++visited;
    }
    EXPECT_EQ(visited, 1);
    big.destroy();
    EXPECT_EQ(nearest<BigCrate>({}), nullptr);
    EXPECT_EQ(count_of<Crate>(), 1);
}

TEST_F(Collisions, BoxesAreHalfOpenAndFollowTheEntity) {
    create<Block>(64, 64);
    auto& crate = create<Crate>();
    // At x = 32 the crate's right edge is at 64, where the block begins; edges that touch do not
    // overlap.
    EXPECT_TRUE(crate.place_free(32, 64));
    EXPECT_FALSE(crate.place_free(32.001, 64));
    EXPECT_TRUE(crate.place_free(96, 64));
    EXPECT_TRUE(solid_at({64, 64}));
    EXPECT_FALSE(solid_at({96, 64}));
    EXPECT_TRUE(on_line<Block>({0, 64}, {200, 64}));
    EXPECT_FALSE(on_line<Block>({0, 96}, {200, 96}));
    // The line x + y = 120 passes outside the block's corner at (64, 64), whose sum is 128; 130
    // cuts through it.
    EXPECT_FALSE(on_line<Block>({0, 120}, {120, 0}));
    EXPECT_TRUE(on_line<Block>({0, 130}, {130, 0}));
    // The rectangle has no width and its top and bottom are swapped, yet it still counts.
    EXPECT_TRUE(in_rectangle<Block>({70, 200, 70, 0}));
    // The nearest corner is sqrt(32) away, about 5.66, which lies between the two radii.
    EXPECT_FALSE(in_circle<Block>({60, 60}, 5));
    EXPECT_TRUE(in_circle<Block>({60, 60}, 6));

    // A negative scale extends the box to the left of the origin, and a quarter turn then swings
    // it below. The gap to the block is from 32 to 64.
    crate.image_xscale = -2;
    EXPECT_EQ(crate.box(), (Box{-64, 0, 0, 32}));
    crate.image_angle = 90;
    EXPECT_EQ(crate.box(), (Box{0, 0, 32, 64}));
    EXPECT_EQ(crate.distance_to_any<Block>(), 32);
    // Without a sprite there is no mask, so even a place inside the block is free.
    crate.sprite_index = SpriteId::none;
    EXPECT_TRUE(crate.place_free(70, 70));
}

TEST_F(Collisions, ATurnedMaskIsNotItsUprightBox) {
    auto& lance = create<Crate>(100, 100);
    lance.mask_index = spr_lance;
    lance.image_angle = 45;
    EXPECT_EQ(at_point<Crate>({120, 80}), &lance);
    EXPECT_EQ(at_point<Crate>({125, 98}), nullptr);
    create<Block>(120, 95);
    // At 45 degrees the lance rises over the block. At 5 degrees it is only about 2 units up after
    // 20 along, so it runs into the block's top at y = 95.
    EXPECT_TRUE(lance.place_free(100, 100));
    lance.image_angle = 5;
    EXPECT_FALSE(lance.place_free(100, 100));
}

TEST_F(Collisions, QueriesSeeSolidityAndRepinningAtOnce) {
    auto& block = create<Block>();
    auto& crate = create<Crate>(100, 0);
    block.set_solid(false);
    crate.set_solid(true);
    EXPECT_FALSE(solid_at({1, 1}));
    EXPECT_TRUE(solid_at({101, 1}));
    // The crate is solid itself but does not stand in its own way.
    EXPECT_TRUE(crate.place_free(100, 0));

    block.set_solid(true);
    block.move_to({-5000, 9000});
    // A pinned block that has moved is pinned again to be found at its new place.
    block.pin();
    EXPECT_TRUE(solid_at({-4999, 9001}));
    // A point one period away must not be mistaken for the block's own place.
    EXPECT_FALSE(solid_at({-4999 + SpatialIndex::period, 9001}));
    block.destroy();
    EXPECT_FALSE(solid_at({-4999, 9001}));
}

TEST_F(Collisions, TheIndexAgreesWithLookingAtEveryEntity) {
    const auto anywhere = [] { return Vec2{random_between(-3000, 3000), random_between(-3000, 3000)}; };
    for (int i = 0; i < 800; ++i) create<Block>(anywhere());
    auto& probe = create<Crate>();
    for (int i = 0; i < 300; ++i) {
        // Half as far again as the blocks reach, so some probes lie well outside them.
        probe.move_to(anywhere() * 1.5);
        // Kept apart because the block with the nearest position need not be the one with the
        // nearest box.
        double by_position = 1e9;
        double by_box = 1e9;
        bool overlapped = false;
        for (const Block& block : each<Block>()) {
            by_position = std::min(by_position, distance_between(block.position(), probe.position()));
            by_box = std::min(by_box, probe.distance_to(block));
            overlapped |= block.box().overlaps(probe.box());
        }
        ASSERT_EQ(distance_between(nearest<Block>(probe.position())->position(), probe.position()),
                  by_position);
        ASSERT_EQ(probe.distance_to_any<Block>(), by_box);
        ASSERT_EQ(probe.place_free(probe.x, probe.y), !overlapped);
    }
}

class Mover : public Entity {
    void on_create() override {
        sprite_index = spr_square;
        // The class to collide with comes from the handler's parameter; a handler without one has
        // to name it.
        on_collision(&Mover::hit_crate);
        on_collision<Block>(&Mover::hit_block);
    }
    void hit_crate(Crate& crate) { note(fmt::format("crate {}", crate.x)); }
    void hit_block() { note(fmt::format("block from {}", x)); }
};

TEST_F(Collisions, OnlyAHandlerForASolidPutsTheEntityBack) {
    create<Block>(40, -10);
    create<Block>(40, 22);
    auto& mover = create<Mover>();
    auto& without_handler = create<Crate>(0, 40);
    mover.set_hspeed(10);
    without_handler.set_hspeed(10);
    step();
    // The move brings the mover into both blocks, but the log has one entry: it was back at x = 0
    // before the handler ran, and from there it does not reach the second.
    EXPECT_THAT(take_log(), ElementsAre("block from 0"));
    EXPECT_EQ(without_handler.x, 10);
}

TEST_F(Collisions, ASweptEntityMeetsWhatLiesAlongItsWayNearestFirst) {
    for (const double x : {400, 200, 100, -40}) create<Crate>(x, 0);
    create<Block>(300, 0);
    auto& shot = create<Mover>();
    shot.swept = true;
    shot.set_hspeed(500);
    step();
    // The crates were created out of order and are met by distance. The block at 300 ends the
    // sweep, so the crate at 400 is not met, nor is the one behind.
    EXPECT_THAT(take_log(), ElementsAre("crate 100", "crate 200", "block from 0"));
}

TEST_F(Collisions, MovingToContactStopsAtTheSolidOrTheLimit) {
    create<Block>(0, 40);
    auto& crate = create<Crate>();
    crate.move_to_contact(270, 4);
    EXPECT_EQ(crate.y, 4);
    crate.move_to_contact(270, 100);
    // The block's top is at 40 and the crate is 32 high, so contact is at 8, well before the limit
    // of 100.
    EXPECT_EQ(crate.y, 8);
}

TEST_F(Collisions, PathsGoRoundWallsAndCutNoCorners) {
    create<Block>(32, 0);
    create<Block>(32, 32);
    PathGrid grid(96, 96, 32);
    grid.block_all<Block>();
    const Vec2 from{5, 5};
    const Vec2 to{70, 40};
    // The wall leaves only the bottom cell of the middle column open. The path keeps the exact end
    // points and goes through cell centres between them; a diagonal step there would cut the
    // wall's corner.
    EXPECT_THAT(
        grid.find_path(from, to, PathGrid::Moves::diagonal),
        testing::Optional(ElementsAre(from, Vec2{16, 48}, Vec2{16, 80}, Vec2{48, 80}, Vec2{80, 80}, to)));
    // This closes the last gap, so there is no path at all.
    grid.set_blocked(Vec2{40, 70}, true);
    EXPECT_FALSE(grid.find_path(from, to, PathGrid::Moves::diagonal));
    EXPECT_FALSE(grid.find_path(from, {-1, 5}, PathGrid::Moves::diagonal));
    grid.set_blocked(Box{0, 0, 96, 96}, false);
    // With the grid cleared, the diagonal way has one centre between its ends. Straight moves need
    // four steps, so five points, and within a single cell only the two ends remain.
    EXPECT_EQ(grid.find_path(from, {90, 90}, PathGrid::Moves::diagonal)->size(), 3);
    EXPECT_EQ(grid.find_path(from, {90, 90}, PathGrid::Moves::straight)->size(), 5);
    EXPECT_EQ(grid.find_path(from, {6, 6}, PathGrid::Moves::straight)->size(), 2);
}

}  // namespace
}  // namespace vyx
