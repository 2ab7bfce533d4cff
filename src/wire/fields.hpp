#pragma once

// The kinds of field that messages are made of. Each is assigned any number or enum, fits it into its place
// on the wire at once, and reads back as the `int` or `double` that a receiver will see.

#include <cstdint>
#include <type_traits>

namespace vyx::wire {

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// How a real value becomes a whole number of steps.
enum class Fit {
    nearest,             ///< Rounded, halves to even.
    nearest_above_zero,  ///< The same, but anything positive gives at least one step.
    toward_zero,         ///< The fraction is dropped.
    heading_nearest,     ///< Wrapped into 0..360 degrees, then `nearest`.
    heading_down,        ///< Wrapped into 0..360 degrees, then `toward_zero`.
    whole_heading_down,  ///< Rounded to whole degrees, then `heading_down`.
};

namespace detail {

/// `value * per / unit` as a whole number within `min..max`. Not-a-number counts as 0.
int fit(double value, Fit how, int per, int unit, int min, int max);

/// Beyond every code's range, so that a number too large for its field stays too large once it is whole.
inline constexpr int beyond_any_code = 65536;

template <Number T>
constexpr double real(T value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return static_cast<double>(value);
    }
}

}  // namespace detail

/// A number that names something. It is never clamped, since that would name something else: a packet that
/// carries one outside `Min..Max` is dropped by its reader.
template <class Raw, int Min, int Max>
struct Code {
    static constexpr int least = Min;
    static constexpr int most = Max;

    int value = Min;

    Code() = default;
    template <Number T>
    Code(T number)
        : value(detail::fit(detail::real(number), Fit::toward_zero, 1, 1, -detail::beyond_any_code,
                            detail::beyond_any_code)) {}

    operator int() const { return value; }
    template <class Enum>
    Enum as() const {
        return static_cast<Enum>(value);
    }
};

/// A byte that names something, where a reader takes any value outside `Min..Max` as `Min`.
template <int Min, int Max>
struct CodeOrFirst : Code<std::uint8_t, 0, 255> {
    static constexpr int least = Min;
    static constexpr int most = Max;

    using Code::Code;
};

/// Whether every value of `Enum`, as its `is_named` lists them, lies in the range of `Field`. The values of
/// such an enum are bytes, so that each can be tried.
template <class Field, class Enum>
requires(std::is_enum_v<Enum> && sizeof(Enum) == 1) constexpr bool carries_every() {
    for (int number = 0; number <= 255; ++number) {
        const bool named = is_named(static_cast<Enum>(number));
        if (named && (number < Field::least || number > Field::most)) return false;
    }
    return true;
}

/// A whole amount, clamped to `Min..Max`.
template <class Raw, int Min, int Max, Fit How = Fit::toward_zero>
struct Amount {
    static constexpr int most = Max;

    int value = 0;

    Amount() = default;
    template <Number T>
    Amount(T number) : value(detail::fit(detail::real(number), How, 1, 1, Min, Max)) {}

    operator int() const { return value; }
};

/// A real value that travels as a clamped count of steps, `Per` of them to every `Unit`.
template <class Raw, int Per, int Unit, Fit How = Fit::nearest>
struct Scaled {
    /// How far apart the values are that can travel.
    static constexpr double step = static_cast<double>(Unit) / Per;

    Raw steps = 0;

    Scaled() = default;
    template <Number T>
    Scaled(T number)
        : steps(static_cast<Raw>(detail::fit(detail::real(number), How, Per, Unit, 0, Raw(-1)))) {}

    operator double() const { return static_cast<double>(steps) * Unit / Per; }
};

/// A roster slot: 1 is the host, 2 to 4 are the joiners.
using Slot = Code<std::uint8_t, 1, 4>;
/// A door, jump pad or elevator, numbered alike on every peer.
using ThingId = Code<std::uint8_t, 0, 255>;
/// Any byte is passed on: whoever looks one up copes with a code that names no weapon.
using WeaponNumber = Code<std::uint8_t, 0, 255>;
/// A built-in map, 1 to 6.
using MapNumber = CodeOrFirst<1, 6>;
/// A zombie's sprite. Any number is passed on: an unknown one leaves the ghost's look as it is.
using ZombieSprite = Code<std::uint16_t, 0, 65535>;

/// A gun's sprite. Any number is passed on: the ghost that shows it keeps its last gun for an unknown one.
using GunSprite = Code<std::uint16_t, 0, 65535>;

/// A sound, checked against `KnownAssets::sound`.
struct SoundNumber : Code<std::uint8_t, 0, 255> {
    using Code::Code;
};

/// A 24-bit colour that travels as decimal text. Text that is no such number reads as 0.
struct ColourText : Amount<int, 0, 0xffffff> {
    using Amount::Amount;
};

using Byte = Amount<std::uint8_t, 0, 255>;
using Word = Amount<std::uint16_t, 0, 65535>;
using RoundedWord = Amount<std::uint16_t, 0, 65535, Fit::nearest>;
/// Money or kills.
using Tally = Amount<std::uint16_t, 0, 65000>;
using VerticalSpeed = Amount<std::int8_t, -128, 127>;
/// Percent of the starting health. What is alive never travels as 0.
using HealthPercent = Amount<std::uint8_t, 0, 255, Fit::nearest_above_zero>;

/// A coordinate to the nearest unit.
using Exact = RoundedWord;
/// A coordinate to the nearest 12 units, up to 3060.
using Coarse = Scaled<std::uint8_t, 1, 12>;
/// A coordinate on the 32-unit grid.
using OnGrid = Scaled<std::uint8_t, 1, 32>;

using WalkingSpeed = Scaled<std::uint16_t, 100, 1>;
using Damage = Scaled<std::uint8_t, 10, 1>;
using AnimationSpeed = Scaled<std::uint8_t, 10, 1, Fit::toward_zero>;

/// Degrees, in steps of 1.5.
using ShotHeading = Scaled<std::uint8_t, 2, 3, Fit::heading_nearest>;
/// Degrees, in steps of 10.
using GunAngle = Scaled<std::uint8_t, 1, 10, Fit::heading_down>;
/// Degrees, in steps of 10.
using ShellHeading = Scaled<std::uint8_t, 1, 10, Fit::whole_heading_down>;

}  // namespace vyx::wire
