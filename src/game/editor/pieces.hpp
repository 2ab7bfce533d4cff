#pragma once

#include <string_view>

#include "engine/scene/entity.hpp"
#include "game/editor/map_file.hpp"

namespace vyx {

/// What stands on the edited map besides its blocks.
class obj_editor_parent : public Entity {
public:
    PieceKind kind;

    /// Inside an erasing drag: it fades, and goes when the drag ends.
    bool in_zone() const { return image_alpha < 1; }
    void set_in_zone(bool inside) { image_alpha = inside ? 0.5 : 1; }

    virtual void shift(Vec2 by) { move_to(position() + by); }
};

/// A picture with no function in play. A later one is drawn over an earlier.
class obj_decorations final : public obj_editor_parent {
public:
    /// It takes the place of its like on the very same spot.
    static void place(const DecorationEntry& entry);

    void shift(Vec2 by) override;
};

/// A spawn, door, machine or weapon: something that becomes an entity of the game.
class obj_objects final : public obj_editor_parent {
public:
    int my_id = 0;         ///< By which a secondary spawn names its door.
    int linked_to_id = 0;  ///< A secondary spawn's door; 0 for none.

    /// For a click. Nothing happens in the wrong part of the map, on another object, or for a second spawn of
    /// a kind that is unique.
    static void place(PieceKind kind, Vec2 at);
    /// For a map file. An object in the wrong part of the map is kept, and shows its error.
    static void restore(const std::vector<ObjectEntry>& entries);

    /// Empty when all is well.
    std::string_view error_description() const;

private:
    static obj_objects* add(PieceKind kind, Vec2 at);

    void on_step() override;
    void on_draw() override;

    bool hovered() const { return info_alpha > 0; }
    bool shows_link() const;
    void link_to(obj_objects* door);
    void draw_tags() const;

    Handle<obj_objects> linked_to;
    double info_alpha = 0;  ///< Of the name tag.
};

bool is_placed(PieceKind object);
obj_objects* door_nearest_to(Vec2 point);

/// The side of a door that faces a point.
Vec2 door_side_facing(const obj_objects& door, Vec2 point);

}  // namespace vyx
