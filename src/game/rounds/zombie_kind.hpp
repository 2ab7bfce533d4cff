#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/assets/ids.hpp"

namespace vyx {

/// The numbers travel in packets, as a byte.
enum class ZombieKind : std::uint8_t {
    civil = 0,
    runner = 1,
    fat = 2,
    doctor = 3,  ///< Steals money instead of biting.
    swat = 4,
    mummy = 6,
    header = 8,  ///< Walks, and then goes on as a jumping head.
    rover = 9,
    tank = 10,
};

/// Whether a number is a kind's. A kind added above stops the build here; once it is listed, its row in
/// the kinds table and the packets that carry it are checked against it.
constexpr bool is_named(ZombieKind kind) {
    switch (kind) {
        case ZombieKind::civil:
        case ZombieKind::runner:
        case ZombieKind::fat:
        case ZombieKind::doctor:
        case ZombieKind::swat:
        case ZombieKind::mummy:
        case ZombieKind::header:
        case ZombieKind::rover:
        case ZombieKind::tank: return true;
    }
    return false;
}

// Rounds with a cast of their own.
inline constexpr int doctor_round = 15;
inline constexpr int header_round = 25;
inline constexpr int jumping_heads_round = 26;
inline constexpr int rare_round = 35;

/// These have the boss music whether or not a tank is due.
constexpr bool always_has_boss_music(int round) {
    return round == jumping_heads_round || round == rare_round;
}

/// The frames of a severed head.
enum class Head { plain = 0, mummy = 1, hillbilly = 2 };

/// One body sprite, and the sprites that go with it.
struct Look {
    SpriteId body = SpriteId::none;
    SpriteId headless = SpriteId::none;
    SpriteId torso = SpriteId::none;  ///< The overlays that dye its clothes.
    SpriteId pants = SpriteId::none;
    SpriteId corpse = SpriteId::none;  ///< None for a body that leaves no corpse.
    SpriteId headless_corpse = SpriteId::none;
    Head head = Head::plain;
};

/// The heights above a zombie's origin at which a bullet takes its head.
struct HeadZone {
    double bottom = 0;
    double top = 0;
    bool bottom_included = false;

    constexpr bool contains(double height) const {
        return (bottom_included ? height >= bottom : height > bottom) && height <= top;
    }
};

/// For the host, a remote player's bullet that passes above this height took a head, whatever the kind: the
/// host does not see the shot as its owner did. It only decides the headshot perk's extra damage.
inline constexpr double remote_head_height = 8;

/// Walking speed at 30 frames a second.
struct Speed {
    /// Added from that round on.
    struct Rise {
        int from_round = 0;
        double by = 0;
    };

    std::array<double, 6> choices{};  ///< One of them, at even chance. The places left over are 0.
    std::array<Rise, 2> rises{};
};

/// Hit points, worked out from the round's base health unless one of the last three is given.
struct Health {
    double times = 1;
    double divided_by = 1;
    double less_one_in = 0;  ///< That share of the base is taken off again: 3 takes off a third.
    double fixed = 0;
    double per_round = 0;  ///< With `per_ally`, in place of the base.
    double per_ally = 0;
};

/// What a zombie is born as: one of its bodies, its speed and its health.
struct Form {
    std::array<SpriteId, 2> bodies{};  ///< One of them, at even chance; the second may be none.
    Speed speed;
    Health health;
};

/// What a zombie takes from the spawner's table of clothes.
enum class Clothes {
    tinted,       ///< Torso and pants.
    plain_torso,  ///< The pants; its torso stays white.
    untinted,     ///< Its turn at the table, and then neither.
    uniform,      ///< Nothing: the table is left for the next zombie.
};

/// One row of the kinds table: what a kind is, apart from what it does.
struct ZombieKindInfo {
    ZombieKind kind = ZombieKind::civil;
    Form form;
    std::optional<Form> as_head;     ///< The header's, once it has shed its body.
    SpriteId mask = SpriteId::none;  ///< In place of the body's own.
    std::optional<HeadZone> head;    ///< None for a kind whose head no bullet takes.
    std::optional<double> neck;      ///< How far above its origin a blade beheads it.
    Clothes clothes = Clothes::tinted;
    bool shield = false;
    std::span<const Look> looks;  ///< Every body that it can wear, and the corpse that each leaves.
};

/// The row of a kind. A number from a peer that names none has a row of its own: a plain civilian's look.
const ZombieKindInfo& kind_info(ZombieKind kind);

/// The look that has this body, with or without its head; an empty one if none has.
Look look_of(SpriteId body);

/// One of the form's bodies.
SpriteId pick_body(const Form& form);

/// Rolls one of the speed's choices, and adds what the round brings.
double roll_speed(const Speed& speed, int round);

/// The health from which the kinds' own is worked out: it grows with the round and with each ally.
double base_health(int round, int allies);

/// What the form's health comes to in this round, with these allies.
double health_of(const Health& health, int round, int allies);

/// A random place in a list of `size` things. The first comes up one and a half times as often as those in
/// the middle, and the last half as often.
int pick_favouring_first(int size);

}  // namespace vyx
