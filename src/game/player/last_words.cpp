/*
 * Composes the death screen's text together with its highlights, which repeat the beginnings of
 * the text's lines. last_words() takes the team's or the lone player's summary and then adds a
 * closing line to the text alone. Since the words are random, a verb that stands in both strings
 * is picked once and reused; a second pick could make them differ.
 */
#include "game/player/last_words.hpp"

#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/multiplayer/session.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {
namespace {

constexpr double gallons_a_kill = 27.43;

constexpr std::string_view victims[] = {"zombies", "undead", "flesh-eaters", "rotten ones"};
constexpr std::string_view verbs[] = {"slaughtered", "killed", "executed", "wiped out", "murdered"};

/// "{}" stands for the round.
constexpr std::string_view closing_lines[] = {
    "WHY SO SERIOUS..?",
    "FFFFFFFFUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU",
    "\"OMNOMNOMNOMN\"#-ZOMBIE",
    "..Which is nice",
    "Don't be so harsh to yourself.#I mean, it's not like you could have#survived any longer.",
    "If they only wanted brains,#why on earth did they pick you?",
    "WHAT IF I TOLD YOU..#THAT YOU DON'T HAVE TO DIE IN ROUND {}",
    "Wow! Such survival!",
    "You only live once...?",
    "Died?#Ain't nobody got time fo dat!",
    "round {}?#So much win!",
    "Shuffle-dee-doo, they'll never get me..#Shuffle-dee-doo, they'll ne-#YIKES!",
    "You shall not survive!",
    "News flash!#Zombies KILL!",
    "I really thought it was common sense to#stay AWAY from the zombies..",
    "Ok, I'm back. What did I miss?",
};

/// Rounds, or the time played of a CHALLENGE, whose seconds have no leading zero: "2:5".
std::string span_survived() {
    const auto* counter = find<obj_level_counter>();
    // Without a level counter there is no time to read, so even a challenge falls back to rounds.
    if (!in_challenge() || !counter) return fmt::format("{} ROUNDS", global().level);
    // The counter holds the time left, so the time played is the difference: 125 seconds give 125
    // / 60 = 2 and 125 % 60 = 5.
    const int seconds = challenge_seconds - counter->time_left;
    return fmt::format("{}:{}", seconds / 60, seconds % 60);
}

LastWords lone_summary(int kills) {
    const std::string_view victim = one_of(victims);
    const std::string_view verb = one_of(verbs);
    // Ten kills make 10 * 27.43 = 274.3 gallons.
    return {fmt::format("YOU SURVIVED FOR: {},\r\n{} {} {},\r\nand spilt {} gallons of blood...\r\n",
                        span_survived(), verb, kills, victim, to_text(kills * gallons_a_kill)),
            fmt::format("YOU SURVIVED FOR:\r\n{}\r\nand spilt ", verb)};
}

LastWords team_summary() {
    LastWords words{fmt::format("YOU SURVIVED FOR: {} ROUNDS\r\n", global().level), "YOU SURVIVED FOR: \r\n"};
    for (const int slot : roster_slots) {
        const RosterEntry& player = roster()[slot];
        if (!player.taken()) continue;
        // Name and verb are joined once for both strings. The victims are picked anew for each
        // player and go into the text only.
        const std::string deed = fmt::format("{} {}", player.name, one_of(verbs));
        words.text += fmt::format("{} {} {}#", deed, player.kills, one_of(victims));
        words.highlights += deed + "#";
    }
    return words;
}

}  // namespace

LastWords last_words(int kills) {
    LastWords words = in_multiplayer() ? team_summary() : lone_summary(kills);
    // Lines without "{}" pass through unchanged; in round 7, "round {}?" becomes "round 7?".
    words.text += replace_all(one_of(closing_lines), "{}", std::to_string(global().level));
    return words;
}

}  // namespace vyx
