#include "window/idle_window_manager.hpp"

#include <stdexcept>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vyx {

struct IdleWindowManager::Connection {
    ::Display* display;
};

IdleWindowManager::IdleWindowManager(const std::string& display)
    : connection_(new Connection{XOpenDisplay(display.c_str())}) {
    ::Display* x = connection_->display;
    if (x == nullptr) throw std::runtime_error("the X display " + display + " cannot be opened");
    // A window of its own, named on the root window and on itself. It goes with the connection.
    const ::Window root = DefaultRootWindow(x);
    const ::Window own = XCreateSimpleWindow(x, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    for (const ::Window on : {root, own}) {
        XChangeProperty(x, on, check, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&own), 1);
    }
    XSync(x, False);
}

IdleWindowManager::~IdleWindowManager() {
    XCloseDisplay(connection_->display);
}

}  // namespace vyx
