/*
 * Works out the value of a keyframed text at a moment in time. A `Clock` turns a frame of the
 * sprite into a time within an animation, and `sample` reads the keys, finds the two around that
 * time and blends them, or takes the earlier one as it stands. In a loop the keys are repeated on
 * both sides first, so that the blend has neighbours across the seam.
 */
#include "bake/pictures/keyframes.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bake/pictures/words.hpp"

namespace vyx::bake {
namespace {

constexpr double tolerance = 1e-6;

struct Key {
    double time = 0;
    std::string_view text;
    double value = 0;
};

/// Reads the keys, and gives those without a frame their even share. Any name among them makes `ease` a step.
std::vector<Key> read_keys(std::string_view keyframes, const Clock& clock, Ease& ease, const Place& place) {
    std::vector<Key> keys;
    const bool timed = keyframes.find(':') != keyframes.npos;
    for (std::string_view text : split(keyframes, ",")) {
        double time = static_cast<double>(keys.size());
        if (timed) {
            const auto colon = text.find(':');
            if (colon == text.npos) throw SourceError(place, "every key of `{}` needs its frame", keyframes);
            time = number_at(text.substr(0, colon), place);
            text.remove_prefix(colon + 1);
        }
        // Times must rise strictly, which also keeps `between` and `slope_at` from dividing by
        // zero.
        if (!keys.empty() && time <= keys.back().time) {
            throw SourceError(place, "the keys of `{}` are out of order", keyframes);
        }
        const auto value = to_number(text);
        if (!value) ease = Ease::step;
        keys.push_back({time, text, value.value_or(0)});
    }
    if (keys.empty()) throw SourceError(place, "`{}` has no keys", keyframes);
    if (!timed && keys.size() > 1) {
        const double count = static_cast<double>(keys.size());
        // In a loop the last key needs a share too, to lead back to the first. With three keys and
        // a length of 9, a loop has them at 0, 3 and 6, and a single run at 0, 4 and 8. This must
        // wait until all keys are read, as any of them may change `ease`.
        const bool equal_shares = clock.loop || ease == Ease::step || clock.length == 1;
        for (Key& key : keys)
            key.time *= equal_shares ? clock.length / count : (clock.length - 1) / (count - 1);
    }
    return keys;
}

/// Repeats the keys before and after themselves, so that the curve runs smoothly round a loop.
std::vector<Key> wrapped(const std::vector<Key>& keys, int length) {
    std::vector<Key> result;
    for (const int shift : {-length, 0, length}) {
        for (const Key& key : keys) result.push_back({key.time + shift, key.text, key.value});
    }
    return result;
}

/// The slope at a key that keeps the curve between its neighbours (Fritsch and Butland's).
double slope_at(const std::vector<Key>& keys, std::size_t index) {
    const auto rise = [&](std::size_t from) {
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
    };
    if (index == 0) return rise(0);
    if (index + 1 == keys.size()) return rise(index - 1);
    const double before = rise(index - 1);
    const double after = rise(index);
    // The harmonic mean leans to the gentler side: slopes of 1 and 3 give 1.5. At a peak or a dip
    // the curve is flat, so it does not overshoot the key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double between(const std::vector<Key>& keys, std::size_t index, double time, Ease ease) {
    const Key& from = keys[index];
    const Key& to = keys[index + 1];
    const double span = to.time - from.time;
    const double t = (time - from.time) / span;
    if (ease == Ease::linear) return std::lerp(from.value, to.value, t);
    // A cubic Hermite curve. The second term is 0 at both ends, so the curve meets the keys
    // exactly and the slopes only shape the way between.
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (slope_at(keys, index) * (1 - t) - slope_at(keys, index + 1) * t);
}

}  // namespace

Clock Clock::at(int frame, int frames, int length, bool loop) {
    // With 4 frames and a length of 8, a loop steps by 2 and ends at 6, as 8 would show the first
    // frame again. A single run steps by 7 / 3 and ends on 7.
    const double pace = loop ? double(length) / frames : double(length - 1) / std::max(1, frames - 1);
    return {frame * pace, length, loop};
}

Clock Clock::delayed(double frames) const {
    const double earlier = time - frames;
    // A loop comes round from its end: time 1 delayed by 3 in a length of 8 is 6. A single run
    // waits at 0.
    return {loop ? earlier - length * std::floor(earlier / length) : std::max(0.0, earlier), length, loop};
}

int Clock::frame() const {
    // Rounding may leave a time at 2.9999999, which has to count as frame 3.
    return static_cast<int>(time + tolerance);
}

std::string sample(std::string_view keyframes, const Clock& clock, Ease ease, const Place& place) {
    if (keyframes.find_first_of(",:") == keyframes.npos) return std::string(keyframes);
    std::vector<Key> keys = read_keys(keyframes, clock, ease, place);
    // Keys that already span the whole length are left alone, since their copies would fall on the
    // same times.
    if (clock.loop && keys.back().time - keys.front().time < clock.length) keys = wrapped(keys, clock.length);

    const auto next = std::ranges::upper_bound(keys, clock.time + tolerance, {}, &Key::time);
    // Before the first key its value holds, and after the last key that one's does.
    if (next == keys.begin()) return std::string(next->text);
    const std::size_t index = next - keys.begin() - 1;
    if (next == keys.end() || ease == Ease::step) return std::string(keys[index].text);
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise be written as `-0`.
    return fmt::format("{}", std::round(between(keys, index, clock.time, ease) * 1e4) / 1e4 + 0.0);
}

}  // namespace vyx::bake
