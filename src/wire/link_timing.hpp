#pragma once

// What the relay, a host and its joiners must agree on for a failing link to be ridden out on every side.
// Each program keeps its own side of it from here: the relay in its patience and buffers, the game in its
// sessions, which wait for these seconds on the game's clock (`Deadline`, game/core/frame_time.hpp) however
// many frames a second they reach.

#include <chrono>
#include <cstddef>

namespace vyx::wire::timing {

using std::chrono::seconds;

/// Every peer pings the relay this often while its link carries.
inline constexpr seconds ping_period{5};

// A host whose link to the relay breaks in play.

/// The relay keeps the host's game, and its joiners, for this long after the break.
inline constexpr seconds relay_keeps_game{20};
/// The relay may not have seen the break, as after a router's restart: a call of the host takes the game over
/// from its old connection once that has been silent for this long.
inline constexpr seconds relay_takeover{8};
/// The host calls back about this often...
inline constexpr seconds host_call_rest{1};
/// ...for this long after the break, or after it last heard a link that fell silent, and then gives its game
/// up.
inline constexpr seconds host_calls_back{18};

// A host whose link to the relay falls silent, stalled or broken at the relay's end alone.

/// The relay drops a peer that it has not heard for this long, and a host's game goes with it.
inline constexpr seconds relay_silence{30};
/// The relay answers every ping. A host that has heard nothing on its link for this long takes it for
/// silent: it calls back beside it, as after a break, and keeps it in case it carries again...
inline constexpr seconds host_ping_patience{8};
/// ...for this long after it last heard it, and then gives its game up.
inline constexpr seconds host_hears_silent_link{25};

// The list of open games.

/// A host with a free slot tells the relay so this often...
inline constexpr seconds free_slot_period{4};
/// ...and the relay lists its game for this long after each time.
inline constexpr seconds relay_lists_game{10};

// A joiner who falls silent, and a host that does.

/// The host drops a joiner whom it has not heard for this long.
inline constexpr seconds host_patience{20};
/// A joiner's game beats this often while its link carries. The relay lets a call under his name take his
/// place only from a connection that has said nothing for `relay_takeover`.
inline constexpr seconds joiner_heartbeat_period{2};
/// A joiner's game counts a silent host's time-outs, one after another: the first lasts a second, and each
/// lasts a second longer than the last.
constexpr seconds joiner_timeout_length(int timeout) {
    return seconds{1} * timeout;
}
/// How far into the silence the time-out of this number ends: 1, 3, 6, 10, 15, 21, 28 seconds.
constexpr seconds joiner_silence_until(int timeout) {
    return timeout > 0 ? joiner_silence_until(timeout - 1) + joiner_timeout_length(timeout) : seconds{};
}
/// From this time-out on its game builds the link anew at each one, ...
inline constexpr int joiner_relinks_from = 5;
/// ...and at this one it gives the host up.
inline constexpr int joiner_gives_up_at = 7;

// What waits while a host is away.

/// What the relay lets wait for any one peer: it cuts off a peer that reads more slowly.
inline constexpr std::size_t relay_queue_bytes = 256 * 1024;
/// What the host keeps of what its game says while it is away, for the joiners once it is back.
inline constexpr std::size_t host_keeps_bytes = 128 * 1024;
/// What the relay holds of what the joiners say while their host is away, for the host once it is back.
inline constexpr std::size_t relay_holds_bytes = 128 * 1024;

static_assert(ping_period < relay_takeover, "a host that pings is never taken over");
static_assert(
    relay_takeover + host_call_rest < host_calls_back,
    "a host whose old connection the relay still takes for alive is let in again before it gives up");
static_assert(host_calls_back < relay_keeps_game,
              "a host gives up before the relay ends its game, and never calls back for a game that is gone");
static_assert(ping_period < host_ping_patience, "an answer to a ping that comes a little late is no silence");
static_assert(host_ping_patience + host_call_rest < host_calls_back,
              "a host whose link falls silent calls back before it stops calling");
static_assert(relay_keeps_game < host_hears_silent_link,
              "a stall is ridden out for as long as a break that the relay sees");
static_assert(host_hears_silent_link < relay_silence,
              "a host listens to its silent link only while the relay may still hold it");
static_assert(free_slot_period < relay_lists_game, "an open game stays listed between its host's notices");
static_assert(relay_keeps_game < joiner_silence_until(joiner_gives_up_at),
              "the joiners wait for a silent host for as long as the relay keeps its game");
static_assert(joiner_silence_until(joiner_relinks_from) < host_patience,
              "a joiner whose link stalls builds it anew before the host drops him");
static_assert(joiner_heartbeat_period < relay_takeover, "a joiner whose game beats keeps his place");
static_assert(joiner_silence_until(joiner_relinks_from - 1) + relay_takeover < host_patience,
              "a joiner whose old link still spoke to the relay until his heartbeats stopped is let in again "
              "before the host drops him");
static_assert(host_patience < joiner_silence_until(joiner_gives_up_at),
              "the host holds no slot for a joiner's game that has given the host up");
static_assert(host_keeps_bytes < relay_queue_bytes && relay_holds_bytes < relay_queue_bytes,
              "what was kept while the host was away goes out at once, and fits what may wait for a peer");

}  // namespace vyx::wire::timing
