#pragma once

#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/system/window.hpp"
#include "platform/gl/renderer.hpp"

namespace vyx {

/// Keeps one of SDL's subsystems started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    ~SdlSubsystem() { SDL_QuitSubSystem(flag_); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    explicit operator bool() const { return flag_ != 0; }

private:
    Uint32 flag_;
};

/// An SDL window with a current OpenGL context. Throws DisplayError.
class GlWindow {
public:
    enum class Kind { on_screen, offscreen };

    explicit GlWindow(Kind kind);
    SDL_Window* get() const { return window_.get(); }
    void make_current() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

private:
    bool open(const SDL_Rect& place, int profile, int minor_version);

    std::optional<SdlSubsystem> video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, &SDL_GL_DeleteContext};
};

/// The largest rectangle of a shape that fits in the middle of a window, in whole pixels.
Box fit_into(Vec2 shape, Vec2 window_size);

/// The game's window, and the renderer that draws into it.
class Display final : public Rasteriser {
public:
    Display(const Catalog& catalog, GlWindow::Kind kind);
    ~Display() override { window_.make_current(); }

    Image capture(const DrawList& list) override;
    void present(const DrawList& list, const WindowSettings& wanted);
    /// Takes the window's size anew from the window system. Each frame that is shown does, and so must
    /// whoever handles a window event before the next.
    void measure();
    /// A point of the window as a pixel of the surface.
    Vec2 to_surface(Vec2 point) const;
    /// In the units of the pointer's events.
    Vec2 size() const { return size_; }
    SDL_Window* sdl_window() const { return window_.get(); }

private:
    void apply(const WindowSettings& wanted);
    void set_icon(SpriteId icon);
    Vec2 shape() const { return {1.0 * applied_.width, 1.0 * applied_.height}; }

    const Catalog& catalog_;
    GlWindow window_;
    Renderer renderer_;
    WindowSettings applied_;
    Vec2 size_;
    Vec2 pixels_;  ///< The size to draw in.
    /// Where a window that nobody else places was before it covered the screen.
    std::optional<SDL_Rect> windowed_place_;
};

}  // namespace vyx
