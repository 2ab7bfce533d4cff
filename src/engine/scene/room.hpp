#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/entity.hpp"

namespace vyx {

/// Everything is drawn to a surface of this many pixels, which is then scaled to the window.
inline constexpr int surface_width = 1280;
inline constexpr int surface_height = 720;

/// A room's place in the game's room order, from 0.
enum class RoomId : std::uint8_t {};

/// A camera, and the part of the surface that shows it.
struct View {
    double x = 0;
    double y = 0;
    double width = 640;
    double height = 360;
    Box port{0, 0, surface_width, surface_height};
    bool visible = false;
    /// After the end step the view moves, within the room, to keep this entity `border` away from its edges.
    Handle<Entity> follow;
    Vec2 border;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    Box box() const { return {x, y, right(), bottom()}; }
    /// A point of the room as a pixel of the surface, and back.
    Vec2 to_surface(Vec2 point) const {
        return {port.left + (point.x - x) * port.width() / width,
                port.top + (point.y - y) * port.height() / height};
    }
    Vec2 to_room(Vec2 pixel) const {
        return {x + (pixel.x - port.left) * width / port.width(),
                y + (pixel.y - port.top) * height / port.height()};
    }
};

/// A picture repeated behind everything else.
struct Background {
    SpriteId sprite = SpriteId::none;
    int frame = 0;
    Vec2 offset;
    Tiling tiling = Tiling::both_ways;
    bool visible = true;
};

/// The room that is running. Entering a room sets all of this afresh from its file.
struct Room {
    RoomId id{};
    std::string name;
    double width = 640;
    double height = 360;
    int speed = 30;  ///< Frames a second.
    Colour colour = Colour::black;
    bool in_play = false;  ///< Nothing may hold up a frame here, so saves are not waited for.
    std::array<View, 2> views{View{.visible = true}, View{}};
    std::array<Background, 2> backgrounds;

    Box box() const { return {0, 0, width, height}; }
    /// The speed by which game time passes: a room with none still counts a second a frame.
    int frame_rate() const { return std::max(1, speed); }
};

Room& room();
inline View& view(int index = 0) {
    return room().views[index];
}
/// The index of the view being drawn; 0 outside the draw phase. What a draw handler must do only once a
/// frame, it does for view 0.
int current_view();

// These take effect at the frame's end, and the last request wins.

void go_to_room(RoomId id);
void go_to_next_room();
void restart_room();
void quit_game();

/// Frames begun since the game started.
std::uint64_t frame_number();

}  // namespace vyx
