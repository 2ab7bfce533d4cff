#pragma once

#include <string>

#include "engine/assets/ids.hpp"
#include "engine/gfx/image.hpp"

namespace vyx {

struct DrawList;

enum class Cursor { arrow, hidden };

struct WindowSettings {
    int width = 1280;  ///< Width and height also give the shape in which the surface is shown.
    int height = 720;
    std::string caption;
    SpriteId icon = SpriteId::none;
    bool full_screen = false;
    bool vsync = false;
    Cursor cursor = Cursor::arrow;

    friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

/// The game changes these freely; the platform follows when it shows the frame.
WindowSettings& window();

/// Turns a draw list into pixels.
class Rasteriser {
public:
    virtual ~Rasteriser() = default;
    virtual Image capture(const DrawList& list) = 0;
};

}  // namespace vyx
