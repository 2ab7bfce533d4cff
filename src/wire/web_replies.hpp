#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "wire/names.hpp"

namespace vyx::wire {

/// What the service answers to a request that it turns down.
inline constexpr char refusal[] = "-1";
/// A reply shorter than this, in characters, is taken for a refusal.
inline constexpr int shortest_answer = 5;
/// The game reads no further than this, in characters, into any reply but a profile, a map and the map list.
inline constexpr int longest_answer = 499;

/// The answer to a good login before the account's first upload. It is long enough not to be taken for a
/// refusal, and no profile string unpacks from it.
inline constexpr std::string_view no_profile = "NO_PROFILE";

/// The answer in place of the relay's address when there is none, or it is full.
inline constexpr std::string_view no_relay = "NO_SERVERS";

/// What a packed profile is made of, besides letters and digits.
inline constexpr std::string_view packed_profile_marks = ",.-*!_";
/// A profile that packs into less holds nothing worth keeping.
inline constexpr std::size_t shortest_packed_profile = 6;

/// No side of a shared map's icon is longer: the service takes none larger, and the map browser shows none.
inline constexpr std::uint32_t max_icon_side = 512;

/// The places of a highscore table, from the best down.
inline constexpr std::size_t highscore_places = 10;

/// The main menu's news. With less, the game takes the service to be down.
inline constexpr int shortest_news = 11;

/// Whether every character could stand in a packed profile. An error page cannot.
inline bool looks_packed(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        return is_letter_or_digit(c) || packed_profile_marks.find(c) != std::string_view::npos;
    });
}

}  // namespace vyx::wire
