#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/assets/ids.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/math/geometry.hpp"

// All that a custom map can be furnished with. Map files hold these numbers, so no order ever changes.

namespace vyx {

struct EntityType;

/// An entry of a palette. Categories count from 1, and frames from 0.
struct PieceKind {
    int category = 1;
    int frame = 0;

    friend bool operator==(PieceKind, PieceKind) = default;
};

struct PieceCategory {
    std::string_view name;
    int items = 0;
};

inline constexpr std::array<PieceCategory, 6> decoration_categories{
    {{"Hospital", 34}, {"Red Snow", 52}, {"Mall", 40}, {"Arise", 38}, {"General", 23}, {"Area 73", 68}}};

inline constexpr std::array<PieceCategory, 3> object_categories{
    {{"Spawns", 4}, {"Doors/bouncers", 4}, {"Weaponry", 10}}};

constexpr bool is_among(std::span<const PieceCategory> categories, PieceKind kind) {
    return kind.category >= 1 && kind.category <= std::ssize(categories) && kind.frame >= 0 &&
           kind.frame < categories[kind.category - 1].items;
}

namespace object_kind {
inline constexpr PieceKind player_spawn{1, 0};
inline constexpr PieceKind bot_spawn{1, 1};
inline constexpr PieceKind main_spawn{1, 2};
inline constexpr PieceKind secondary_spawn{1, 3};
inline constexpr PieceKind door{2, 0};
inline constexpr PieceKind green_door{2, 1};
inline constexpr PieceKind key{2, 2};
inline constexpr PieceKind fridge{3, 0};
}  // namespace object_kind

constexpr bool is_spawn(PieceKind kind) {
    return kind.category == object_kind::player_spawn.category;
}
/// A map holds one of these at the most.
constexpr bool is_unique(PieceKind kind) {
    return is_spawn(kind) && kind != object_kind::secondary_spawn;
}
constexpr bool is_door(PieceKind kind) {
    return kind == object_kind::door || kind == object_kind::green_door;
}

/// A map is played this far from where it was drawn.
inline constexpr Vec2 play_shift{0, -16};

/// How the editor shows a piece.
struct PiecePicture {
    SpriteId sprite = SpriteId::none;
    int frame = 0;
    Colour tint = Colour::white;
    SpriteId figure = SpriteId::none;  ///< Stands in a spawn's marker.
    Vec2 offset;                       ///< From the piece's position.
};

struct ObjectInfo {
    std::string_view name;
    const EntityType& (*entity)();  ///< What it becomes in play.
    Vec2 offset;                    ///< Of that entity, from the saved position.
    PiecePicture picture;
};

// The kind must be among its categories.
const ObjectInfo& object_info(PieceKind kind);
/// Lies against the editor's tiles just as the entity will against the game's.
PiecePicture object_picture(PieceKind kind);
PiecePicture decoration_picture(PieceKind kind);

/// A choice of the map settings: both lists offer the same five.
struct Theme {
    std::string_view name;
    SoundId music;
    SpriteId backdrop;
};

inline constexpr int theme_count = 5;

/// Choices count from 1.
const Theme& theme(int choice);

}  // namespace vyx
