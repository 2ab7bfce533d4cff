#include "platform/sdl/x11_window.hpp"

#include <memory>

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vyx {
namespace {

struct X11Window {
    ::Display* display;
    ::Window window;
};

std::optional<X11Window> x11_window_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
    return X11Window{info.info.x11.display, info.info.x11.window};
}

/// Xlib ends the program at an error that nobody handles, and a window of another program may be gone by the
/// time that it is asked about.
class XErrorsIgnored {
public:
    explicit XErrorsIgnored(::Display* display) : display_(display) {
        XSync(display_, False);
        previous_ = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    }
    ~XErrorsIgnored() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    XErrorsIgnored(const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;

private:
    ::Display* display_;
    XErrorHandler previous_ = nullptr;
};

/// The window that a window manager names on a window as its own, if it does.
std::optional<::Window> named_check_window(::Display* display, ::Window on, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                         &left, &data) == Success;
    const std::unique_ptr<unsigned char, decltype(&XFree)> owned(data, &XFree);
    if (!read || type != XA_WINDOW || format != 32 || count != 1) return {};
    return *reinterpret_cast<const ::Window*>(data);
}

/// A window manager that follows the common conventions names a window of its own on the root window, and the
/// same window on that window, so that a name left behind by one that has gone is not taken for it.
bool has_window_manager(::Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    const XErrorsIgnored guard(display);
    const auto named = named_check_window(display, DefaultRootWindow(display), check);
    return named && named_check_window(display, *named, check) == named;
}

}  // namespace

std::optional<Vec2> x11_window_size(SDL_Window* window) {
    const auto x11 = x11_window_of(window);
    XWindowAttributes attributes;
    if (!x11 || XGetWindowAttributes(x11->display, x11->window, &attributes) == 0) return {};
    return Vec2{1.0 * attributes.width, 1.0 * attributes.height};
}

std::optional<SDL_Rect> unmanaged_x11_place(SDL_Window* window) {
    const auto x11 = x11_window_of(window);
    XWindowAttributes attributes;
    if (!x11 || has_window_manager(x11->display) ||
        XGetWindowAttributes(x11->display, x11->window, &attributes) == 0) {
        return {};
    }
    return SDL_Rect{attributes.x, attributes.y, attributes.width, attributes.height};
}

void move_x11_window(SDL_Window* window, const SDL_Rect& place) {
    if (const auto x11 = x11_window_of(window)) {
        XMoveResizeWindow(x11->display, x11->window, place.x, place.y, place.w, place.h);
        XFlush(x11->display);
    }
}

}  // namespace vyx
