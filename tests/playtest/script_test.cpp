// The scenarios are only worth something if a script can fail.
#include "playtest/script.hpp"

#include <sstream>

#include "support/game_test.hpp"

namespace vyx {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// What the script reports, and then whether it passed.
std::string play(const std::string& script) {
    // A new game for each script, so that nothing carries over from one case to the next.
    TestGame game;
    std::istringstream lines(script);
    std::ostringstream report;
    const bool passed = run_script(game, lines, report);
    return report.str() + (passed ? "passed" : "stopped");
}

// Comments, blank lines and commands that merely act report nothing; room and an ini without a
// value give a line each. The 7 is read after the restart, so it has to have been stored.
TEST(Script, ReportsAnItemALine) {
    EXPECT_EQ(play("# A comment.\n\nini data.dat rank skillpoints 7\ngoto room_player\nroom\n"
                   "until text \"Skill-Points: 7\" 60\nexpect no text \"nowhere\"\n"
                   "restart\nini data.dat rank skillpoints\n"),
              "room_player\n7\npassed");
}

TEST(Script, StopsAtTheFirstLineThatFailsAndSaysWhatWasThere) {
    const std::pair<std::string, std::string> cases[] = {
        {"expect room map_test", "the room is room_player"},
        {"until text \"nowhere\" 5", "SKILLS"},
        {"until no text \"SKILLS\" -1", "SKILLS"},
        {"expect count obj_perks 2", "there are 1"},
        {"click \"nowhere\"", "is not on the screen"},
        {"seed 2", "before the first step"},
        {"dance", "no such command"},
        {"step 1 2", "one word too many"},
        {"key tap Nokey", "no key is named"},
        {"type \"open", "never closed"},
    };
    // The goto and the step before it report nothing, so the failing line is the third and its
    // message must open the report. Each second string is a part of what the message has to say.
    for (const auto& [line, instead] : cases) {
        EXPECT_THAT(play("goto room_player\nstep 30\n" + line + "\nroom\n"),
                    AllOf(testing::StartsWith("FAILED line 3: " + line), HasSubstr(instead),
                          testing::EndsWith("stopped")));
    }
}

// The fourth part must fail the line, not be dropped in silence.
TEST(Script, RefusesADateWithMoreThanThreeParts) {
    EXPECT_THAT(play("date 2026-12-29-7\n"), AllOf(testing::StartsWith("FAILED line 1"),
                                                   HasSubstr("YYYY-MM-DD"), testing::EndsWith("stopped")));
}

}  // namespace
}  // namespace vyx
