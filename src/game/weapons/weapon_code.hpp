#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace vyx {

/// The numbers are the profile's keys and travel in packets, plain or upgraded, as a byte.
enum class Weapon : std::uint8_t {
    none = 0,
    pistol = 1,
    uzi = 2,
    minigun = 3,
    shotgun = 4,
    chainsaw = 5,
    rifle = 6,
    m32 = 7,
    flamer = 8,
    ak47 = 9,
    rpg = 10,
    spas = 11,
    bg = 12,
    rpk = 13,
    mp5 = 14,
    raygun = 15,
    aug = 16,
    blade_shotgun = 17,
    db_shotgun = 18,
    deagle = 19,
    famas = 20,
    megu = 21,
    awp = 22,
    crossbow = 23,
    p90 = 24,
    ggg_gannon = 25,
    dom = 26,
    thompson = 27,
    winchester = 28,
    lupara = 29,
    murphy = 30,
    m60 = 31,
};

constexpr bool is_named(Weapon weapon) {
    using enum Weapon;
    switch (weapon) {
        // clang-format off
        case none: case pistol: case uzi: case minigun: case shotgun: case chainsaw: case rifle: case m32:
        case flamer: case ak47: case rpg: case spas: case bg: case rpk: case mp5: case raygun: case aug:
        case blade_shotgun: case db_shotgun: case deagle: case famas: case megu: case awp: case crossbow:
        case p90: case ggg_gannon: case dom: case thompson: case winchester: case lupara: case murphy:
        case m60: return true;
            // clang-format on
    }
    return false;
}

inline constexpr int last_weapon = static_cast<int>(Weapon::m60);

static_assert(
    [] {
        for (int number = 0; number <= 255; ++number) {
            if (is_named(static_cast<Weapon>(number)) != (number <= last_weapon)) return false;
        }
        return true;
    }(),
    "the weapons are numbered from 0 to `last_weapon`, which moves with each new one");

/// A weapon, plain or upgraded. `code == Weapon::uzi` holds for the plain UZI alone, and
/// `code.base() == Weapon::uzi` for both. The upgraded chainsaw is only a longer blade: it is no upgraded
/// gun, and files and peers know it by the plain chainsaw's number.
class WeaponCode {
public:
    constexpr WeaponCode(Weapon base = Weapon::none, bool upgraded = false)
        : base_(base), upgraded_(upgraded) {}

    /// Reads a number from a file or a packet. Empty if it names no weapon; 0 is the empty slot.
    static constexpr std::optional<WeaponCode> from_number(int number) {
        const bool upgraded = number > upgrade_offset;
        const int base = upgraded ? number - upgrade_offset : number;
        if (base < 0 || base > last_weapon) return std::nullopt;
        return WeaponCode{static_cast<Weapon>(base), upgraded};
    }

    constexpr int number() const { return static_cast<int>(base_) + (upgraded_gun() ? upgrade_offset : 0); }
    constexpr Weapon base() const { return base_; }
    constexpr bool upgraded() const { return upgraded_; }
    /// Upgraded, and not the chainsaw: its shots, the bullets in flight and the aim show the upgrade.
    constexpr bool upgraded_gun() const { return upgraded_ && base_ != Weapon::chainsaw; }
    constexpr bool empty() const { return base_ == Weapon::none; }
    constexpr WeaponCode with_upgrade() const { return {base_, true}; }

    friend constexpr bool operator==(WeaponCode, WeaponCode) = default;

private:
    static constexpr int upgrade_offset = 100;

    Weapon base_;
    bool upgraded_;
};

/// A count of rounds for every weapon. An upgraded weapon shares the count of its plain twin.
class Ammunition {
public:
    constexpr int& operator[](WeaponCode code) { return rounds_[static_cast<std::size_t>(code.base())]; }
    constexpr int operator[](WeaponCode code) const { return rounds_[static_cast<std::size_t>(code.base())]; }

private:
    std::array<int, last_weapon + 1> rounds_{};
};

}  // namespace vyx
