/*
 * Holds the fixed table of trophy texts, rewards and fanfares, and answers whether the player has
 * a given trophy. Both lookups turn the enumerator's number into an index, one into the table here
 * and the other into the flags kept in the globals. The table's rows therefore have to stand in
 * the order of the enumerators, and a new trophy needs a row at the matching place as well as a
 * higher trophy_count. A row that names no fanfare gets the popup from the struct's default.
 */
#include "game/core/trophies.hpp"

#include <array>

#include "game/core/globals.hpp"

namespace vyx {

namespace {

// clang-format off
constexpr std::array<TrophyInfo, trophy_count> trophies{{
    {"POPPI'N HEADS!",          "Poppi'n Heads!",           "POPPI'N HEADS!",          8},
    {"MEDIC!",                  "Medic!",                   "MEDIC!",                  8},
    {"I'M RICH!",               "I'm Rich!",                "I'M RICH!",               8},
    {"BLOODWASTER!",            "Blood Waster!",            "BLOODWASTER!",            10},
    {"SUCH AN MEATY STRIKE!",   "Such An Meaty Strike!",    "SUCH AN MEATY STRIKE!",   8,  Fanfare::banner},
    {"MASSACRE",                "Get Your Hands Dirty!",    "GET YOUR HAND S DIRTY!",  10},
    {"RANK 10!",                "Rank 10!",                 "RANK 10!",                10},
    {"RANK 30!",                "Rank 30!",                 "RANK 30!",                10},
    {"1 HOUR",                  "One Hour!",                "ONE HOUR!",               4,  Fanfare::milestone},
    {"5 HOURS!?",               "5 Hours!",                 "5 HOURS!!",               8,  Fanfare::milestone},
    {"10 HOURS!?",              "10 Hours!",                "10 HOURS!?",              14, Fanfare::milestone},
    {"15 HOURS!?",              "15 Hours!",                "15 HOURS!?",              20, Fanfare::milestone},
    {"BACK IN THE GRAVE!",      "Get back in da grave!",    "GET BACK IN DA GRAVE!",   10, Fanfare::milestone},
    {"I TOLD YOU TO GET BACK!", "I told you to get back!",  "I TOLD YOU TO GET BACK!", 20, Fanfare::milestone},
    {"HACK'N SLASH",            "Hack'n Slash!",            "HACK'N SLASH",            10},
    {"TANK DISPENCER",          "Tank Dispencer!",          "TANK DISPENCER",          14, Fanfare::banner},
    {"YOU SMELL THAT",          "You Smell That?",          "YOU SMELL THAT?",         6,  Fanfare::banner},
    {"IMA FIRE LAZORH",         "Ima Fire With Mah Lazor!", "FIRE WITH MAH LAZOR!",    20, Fanfare::banner},
    {"MAH BOOMSTICK",           "Mah Boomstick!",           "MAH BOOMSTICK",           10},
    {"FREEMAN",                 "I Want To Be Free!",       "I WANT TO BE FREE",       6},
    {"DUMBASS",                 "I'm Not A Wise Man!",      "I'M NOT A WISE MAN",      4},
    {"U STUCK?",                "Where Am I Going?",        "WHERE AM I GOING",        6},
    {"HIDE AND SEEK",           "Hide And Seek!",           "HIDE AND SEEK",           6},
    {"AIR KILL",                "Air Kill!",                "AIR KILL",                4},
    {"TAXIDERMY",               "Taxidermy!",               "TAXIDERMY",               16},
    {"FEELING SICK",            "Feeling Sick!",            "FEELING SICK",            8},
    {"GETTING COLDER",          "Getting Colder!",          "GETTING COLDER",          8},
    {"BLACK FRIDAY",            "Black Friday!",            "BLACK FRIDAY",            8},
    {"SACRILEGE",               "Sacrilege!",               "SACRILEGE",               8},
    {"ROCKET SCIENTIST",        "Rocket Scientist!",        "ROCKET SCIENTIST",        8},
    {"SHOWDOWN",                "Showdown!",                "SHOWDOWN",                8},
}};
// clang-format on

}  // namespace

// Trophy::one_hour has the number 8 and so picks the ninth row, which pays 4 points and has the
// milestone fanfare. A number outside the table makes at() throw std::out_of_range. The reference
// points into a constant table, so it stays valid for the whole run and may be kept. Too few rows
// would still compile and leave the last ones with empty texts and a reward of 0.
const TrophyInfo& trophy_info(Trophy trophy) {
    return trophies.at(static_cast<std::size_t>(trophy));
}

// Reads the flag from the globals and not from the profile, so the answer is as current as that
// array.
bool owns_trophy(Trophy trophy) {
    return global().trophy.at(static_cast<std::size_t>(trophy));
}

}  // namespace vyx
