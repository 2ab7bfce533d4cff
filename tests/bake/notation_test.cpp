/*
 * Checks the notations that picture sources are written in by evaluating short texts: keyframes
 * sampled at a clock, `$` and `{}` expressions expanded, and layers settled into bones. The first
 * two give text, so the way numbers are printed is checked as well.
 */
#include <gtest/gtest.h>

#include "bake/pictures/rig.hpp"

namespace vyx::bake {
namespace {

TEST(Keyframes, GiveTheValueOfAFrame) {
    struct Case {
        const char* keys;
        Clock clock;
        const char* value;
        Ease ease = Ease::smooth;
    };
    // Keys without frame numbers are spread evenly: over 9 frames, `0,40,0` has its middle key at
    // frame 4. In a loop of 8, `0,40` has its keys at 0 and 4 and is back at 0 by 8, so frame 6
    // gives 20. Words cannot be blended, so they hold from the key before, even across the loop's
    // end.
    const Case cases[] = {
        {"2:10,6:50", {0, 8}, "10"},
        {"2:10,6:50", {3, 8}, "20"},
        {"2:10,6:50", {7, 8}, "50"},
        {"2:10,6:50", {5, 8}, "10", Ease::step},
        {"0:0,2:40,6:40,8:0", {3, 9}, "40"},  // A hold does not bulge.
        {"0,40,0", {4, 9}, "40"},
        {"0,40", {6, 8, true}, "20"},        // A loop runs back to its first key,
        {"0:0,8:360", {6, 8, true}, "270"},  // unless a key closes it.
        {"2:open,5:fist", {0, 8, true}, "fist"},
        {"a,b,c", {3, 6}, "b"},
        {"0:0,4:40", Clock::at(8, 9, 5, false), "40"},  // Stretched, it still ends on its last key.
        {"0,10,20,30", Clock{0, 4, true}.delayed(1), "30"},
    };
    for (const auto& [keys, clock, value, ease] : cases) {
        EXPECT_EQ(sample(keys, clock, ease, {}), value) << keys << " at " << clock.time;
    }
}

TEST(Variables, ExpandNamesAndArithmetic) {
    Variables variables;
    variables.set("i", "3");
    variables.set("coat", "rust");
    EXPECT_EQ(variables.expand("$coat-{2+i*4} hair_{i} $500", {}, 0), "rust-14 hair_3 $500");
    // Subtraction groups from the left, `%` gives 1 for -3 and 2 where C++ gives -1, and `sin`
    // takes degrees. The last term must print as 0, not as -0.
    EXPECT_EQ(variables.expand("{8-2-1} {-i%2} {i<=3} {mix(0, 10, sin(30))} {-sin(180)}", {}, 0),
              "5 1 1 5 0");
    // The same last argument repeats the same draws, while two draws within one text differ.
    EXPECT_EQ(variables.expand("{rand(0,9)}", {}, 1), variables.expand("{rand(0,9)}", {}, 1));
    EXPECT_NE(variables.expand("{rand(0,9)-rand(0,9)}", {}, 1), "0");
    for (const char* wrong : {"$hat", "{coat}", "{1/0}", "{1 2}", "{min(1)}", "{1"}) {
        EXPECT_THROW(variables.expand(wrong, {}, 0), SourceError) << wrong;
    }
}

TEST(Pose, AHandReachesItsTargetWithTheElbowOnTheChosenSide) {
    for (const int facing : {1, -1}) {
        for (const int bend : {1, -1}) {
            const auto layers = read_layers(fmt::format("body at=3,4 sx={}\n"
                                                        "arm in=body r=70\n"
                                                        "forearm in=arm at=0,10\n"
                                                        "hand in=forearm at=0,10 reach=grip bend={}\n"
                                                        "grip in=body at=12,0 r=30",
                                                        facing, bend),
                                            {});
            std::vector<const Layer*> rig;
            rig.reserve(layers.size());
            for (const Layer& layer : layers) rig.push_back(&layer);
            const Variables none;
            const std::vector<Bone> bones = Pose(rig, {}, none).settle();
            // Arm and forearm are each 10 long and the grip is 12 away, so the elbow lies 6 along
            // and sqrt(100 - 36) = 8 to the side.
            EXPECT_NEAR(bones[2].matrix.y0, 4 + 8 * bend, 1e-6);
            EXPECT_NEAR(bones[3].matrix.x0, 3 + 12 * facing, 1e-6);
            EXPECT_NEAR(bones[3].matrix.y0, 4, 1e-6);
            // The hand takes the grip's turn as well as its place.
            EXPECT_NEAR(bones[3].matrix.yx, bones[4].matrix.yx, 1e-6);
        }
    }
}

}  // namespace
}  // namespace vyx::bake
