/*
 * Opens the game's OpenGL window, shows each frame in it and turns window points back into surface
 * pixels. A frame goes through present: changed settings are applied, the window is measured, the
 * list is rendered, and the result is shown in the largest centred box of the wanted shape. That
 * same box serves to_surface, so pointer and picture agree as long as the measured size is
 * current. Two sizes are kept, one in the pointer's units and one in pixels, because they differ
 * on dense screens.
 */
#include "platform/sdl/display.hpp"

#include <cmath>

#include <fmt/core.h>

#include "engine/math/numbers.hpp"
#include "engine/scene/room.hpp"
#include "engine/storage/disk.hpp"
#include "platform/sdl/x11_window.hpp"

namespace vyx {
namespace {

/// OpenGL 3.3 core, or else OpenGL ES 3.0.
constexpr int gl_major_version = 3;
constexpr int gl_core_minor_version = 3;
constexpr int gl_es_minor_version = 0;

/// The part of a screen that windows may cover.
SDL_Rect usable_bounds(int display) {
    // SDL gives a negative index when it cannot tell the window's screen; the first one then
    // stands in.
    const int index = std::max(display, 0);
    // Stays empty if both queries fail, which place_on and kept_within take as an unknown screen.
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(index, &bounds) != 0) SDL_GetDisplayBounds(index, &bounds);
    return bounds;
}

/// Where a window of this size goes on a screen: in the middle, as large as it is, or as large as fits with
/// its shape kept.
SDL_Rect place_on(const SDL_Rect& screen, int width, int height) {
    if (SDL_RectEmpty(&screen)) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    // The 1.0 keeps a small window from being enlarged. A 1280 by 720 window on a 1024 by 768
    // screen gets scale 0.8, so it becomes 1024 by 576 and sits 96 below the top.
    const double scale = std::min({1.0, 1.0 * screen.w / width, 1.0 * screen.h / height});
    const int fitted_width = static_cast<int>(std::lround(width * scale));
    const int fitted_height = static_cast<int>(std::lround(height * scale));
    return {screen.x + (screen.w - fitted_width) / 2, screen.y + (screen.h - fitted_height) / 2, fitted_width,
            fitted_height};
}

/// A window's place as it is if it lies within the screen, or else as a new window of its size would have it.
SDL_Rect kept_within(const SDL_Rect& place, const SDL_Rect& screen) {
    const bool within = place.x >= screen.x && place.y >= screen.y &&
                        place.x + place.w <= screen.x + screen.w && place.y + place.h <= screen.y + screen.h;
    return within || SDL_RectEmpty(&screen) ? place : place_on(screen, place.w, place.h);
}

}  // namespace

GlWindow::GlWindow(Kind kind) {
    if (kind == Kind::offscreen) {
        // SDL picks its video driver when the subsystem starts, so the hints must come before
        // that.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (!video_.emplace(SDL_INIT_VIDEO))
        throw DisplayError(fmt::format("no display can be opened ({})", SDL_GetError()));
    // With no display SDL falls back on drawing nowhere, which is of use only to who has asked for it.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw DisplayError("no display can be opened");
    }
    // A window on a screen smaller than the surface would be cut off, and nobody but a window manager could
    // move it.
    const SDL_Rect place = kind == Kind::on_screen ? place_on(usable_bounds(0), surface_width, surface_height)
                                                   : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                              surface_width, surface_height};
    if (!open(place, SDL_GL_CONTEXT_PROFILE_CORE, gl_core_minor_version) &&
        !open(place, SDL_GL_CONTEXT_PROFILE_ES, gl_es_minor_version)) {
        throw DisplayError(fmt::format("it needs OpenGL 3.3 or OpenGL ES 3 ({})", SDL_GetError()));
    }
    // Swaps do not wait for the screen until apply turns vsync on.
    SDL_GL_SetSwapInterval(0);
}

// The attributes are set first because SDL reads them when it creates the window and the context.
// A second try therefore needs a new window, and the one from the failed try is closed before it
// opens.
bool GlWindow::open(const SDL_Rect& place, int profile, int minor_version) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl_major_version);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor_version);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_.reset();
    window_.reset(SDL_CreateWindow("", place.x, place.y, place.w, place.h,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    return context_ != nullptr;
}

// Only the ratio of `shape` counts. For 800 by 600 in a window of 1920 by 1080 the scale is 1.8,
// the margins are 240 and 0, and the box runs from 240, 0 to 1680, 1080. The rounded margin is
// used on both sides, so the bars are equal.
Box fit_into(Vec2 shape, Vec2 window_size) {
    const double scale = std::min(window_size.x / shape.x, window_size.y / shape.y);
    const Vec2 margin{std::round((window_size.x - shape.x * scale) / 2),
                      std::round((window_size.y - shape.y * scale) / 2)};
    return {margin.x, margin.y, window_size.x - margin.x, window_size.y - margin.y};
}

// window_ is declared before renderer_, so an OpenGL context is current when the renderer is built
// and still exists when it is destroyed. Measuring here gives to_surface a size before the first
// frame.
Display::Display(const Catalog& catalog, GlWindow::Kind kind)
    : catalog_(catalog), window_(kind), renderer_(catalog) {
    measure();
}

Image Display::capture(const DrawList& list) {
    // Another window's context may have been made current since the last drawing.
    window_.make_current();
    renderer_.render(list);
    return renderer_.read_back();
}

void Display::present(const DrawList& list, const WindowSettings& wanted) {
    if (wanted != applied_) apply(wanted);
    // Comes after apply, so that a size changed there can count for this very frame.
    measure();
    renderer_.render(list);
    renderer_.show(fit_into(shape(), pixels_), round_even(pixels_.x), round_even(pixels_.y));
    SDL_GL_SwapWindow(window_.get());
}

void Display::measure() {
    if (const auto real = x11_window_size(window_.get())) {
        // With the size taken from X11, pointer units and pixels are the same.
        size_ = pixels_ = *real;
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    size_ = {1.0 * width, 1.0 * height};
    // On a dense screen this can be larger than the window's size, for instance 1600 by 1200 for
    // 800 by 600.
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    pixels_ = {1.0 * width, 1.0 * height};
}

// Points on the bars fall outside the surface: with a box from 240 to 1680, x = 960 is the middle
// of the surface, and x = 0 lies a sixth of its width to the left of it.
Vec2 Display::to_surface(Vec2 point) const {
    const Box place = fit_into(shape(), size());
    // A window without area would make the divisions below divide by zero.
    if (place.empty()) return {};
    return {(point.x - place.left) * surface_width / place.width(),
            (point.y - place.top) * surface_height / place.height()};
}

// Passes on what differs from the settings last applied. applied_ takes the wanted values even
// where the system does not follow them, so a refused change is not tried again each frame.
void Display::apply(const WindowSettings& wanted) {
    SDL_Window* window = window_.get();
    const WindowSettings was = std::exchange(applied_, wanted);
    const int display = SDL_GetWindowDisplayIndex(window);
    if (wanted.full_screen != was.full_screen) {
        // Asked before the switch, as this is the place the window must return to.
        const auto unmanaged = unmanaged_x11_place(window);
        SDL_Rect screen{};
        SDL_GetDisplayBounds(std::max(display, 0), &screen);
        SDL_SetWindowFullscreen(window, wanted.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Where no window manager would carry that out, the window goes and comes back by itself.
        if (unmanaged && wanted.full_screen) {
            windowed_place_ = unmanaged;
            move_x11_window(window, screen);
        } else if (unmanaged && windowed_place_) {
            // The remembered place is used once. The screen may have changed in the meantime, so
            // the window is centred anew if it would no longer lie within it.
            move_x11_window(window, kept_within(*std::exchange(windowed_place_, {}), usable_bounds(display)));
        }
    }
    if (wanted.width != was.width || wanted.height != was.height) {
        // A size too large for the screen is reduced with its shape kept, so it still matches
        // shape(), which goes by the wanted size.
        const SDL_Rect place = place_on(usable_bounds(display), wanted.width, wanted.height);
        SDL_SetWindowSize(window, place.w, place.h);
    }
    if (wanted.caption != was.caption) SDL_SetWindowTitle(window, wanted.caption.c_str());
    if (wanted.icon != was.icon) set_icon(wanted.icon);
    if (wanted.vsync != was.vsync) SDL_GL_SetSwapInterval(wanted.vsync ? 1 : 0);
    SDL_ShowCursor(wanted.cursor == Cursor::hidden ? SDL_DISABLE : SDL_ENABLE);
}

void Display::set_icon(SpriteId icon) {
    const auto& frames = catalog_.sprites.at(static_cast<std::size_t>(icon)).frames;
    // A sprite without frames, or whose first frame is on no page, leaves the icon as it was, and
    // so does a page that cannot be decoded.
    if (frames.empty() || frames[0].page < 0) return;
    const Patch& patch = frames[0];
    const auto page = decode_png(read_file(catalog_.folder / catalog_.pages[patch.page].file).value_or(""));
    if (!page) return;
    Image image = page->cropped(patch.x, patch.y, patch.width, patch.height);
    // The surface borrows the pixels of `image`, which must outlive it. SDL copies them for the
    // window, so both can go at the end of this method.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32, image.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    SDL_SetWindowIcon(window_.get(), surface.get());
}

}  // namespace vyx
