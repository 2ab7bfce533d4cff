#pragma once

#include <cstdint>

namespace vyx {

/// Who fired a projectile. It picks the hit rule.
enum class Shooter {
    nobody = 0,
    local_player = 1,
    other = 2,     ///< Player 2's flames, and explosives that go off by themselves.
    device = 3,    ///< Turrets, robots and shrapnel.
    replayed = 4,  ///< A joiner's shot, made real on the host.
    bot = 5,
    look_alike = 5,  ///< A peer's shot as a joiner shows it. Bots and joiners never meet.
};

/// The numbers travel in packets, as a byte.
enum class BulletKind : std::uint8_t {
    plain = 0,
    blade = 1,
    dragonbreath = 2,
    rocket = 3,
    raygun = 4,
    crossbow = 5,
    megu = 6,
    alien = 7,
    freezer = 8,
    splitting = 9,
};

constexpr bool is_named(BulletKind kind) {
    switch (kind) {
        case BulletKind::plain:
        case BulletKind::blade:
        case BulletKind::dragonbreath:
        case BulletKind::rocket:
        case BulletKind::raygun:
        case BulletKind::crossbow:
        case BulletKind::megu:
        case BulletKind::alien:
        case BulletKind::freezer:
        case BulletKind::splitting: return true;
    }
    return false;
}

/// The kinds of one bullet. A power-up can add one to the weapon's own.
class BulletKinds {
public:
    constexpr void add(BulletKind kind) { bits_ |= bit(kind); }
    constexpr bool has(BulletKind kind) const { return (bits_ & bit(kind)) != 0; }

    /// The one that peers are told: the highest.
    constexpr BulletKind main() const {
        int number = static_cast<int>(BulletKind::splitting);
        while (number > 0 && !has(static_cast<BulletKind>(number))) --number;
        return static_cast<BulletKind>(number);
    }

private:
    static constexpr unsigned bit(BulletKind kind) { return 1U << static_cast<unsigned>(kind); }

    unsigned bits_ = 0;
};

/// What a gun throws out. The numbers are the frames of the casing's sprite.
enum class Casing { none = -1, bullet = 0, shotgun = 1, explosive = 2 };

}  // namespace vyx
