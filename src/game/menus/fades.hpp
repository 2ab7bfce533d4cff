#pragma once

#include "engine/scene/entity.hpp"
#include "engine/scene/room.hpp"

namespace vyx {

enum class Fadeway { away, to_next_room };

/// A quick black fade between two menu rooms.
class obj_fade final : public Entity {
public:
    Fadeway fadeway = Fadeway::away;

private:
    void on_create() override;
    void on_draw() override;

    double fade = 0;
};

/// The slow black fade that is the one way from the menus into a map. It waits until it is started.
class obj_select_map_darknes final : public Entity {
public:
    bool alphing = false;  ///< It has been started.
    RoomId map{};

private:
    void on_create() override;
    void on_draw() override;
};

/// Fades out the menu music and the screen, and then enters a map.
void fade_into_map(RoomId map);

}  // namespace vyx
