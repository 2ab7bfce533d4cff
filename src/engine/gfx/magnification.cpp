/*
 * Begins a smaller view in the same port, which enlarges what is drawn, and begins the plain view
 * again at the end.
 */
#include "engine/gfx/magnification.hpp"

#include "engine/runtime.hpp"

namespace vyx {

Magnification::Magnification(double factor) {
    const View& shown = view(current_view());
    // Factor 2 on a view from 0 to 320 leaves 80 to 240.
    const Box seen =
        shown.box().moved(shown.centre() * -1).scaled(1 / factor, 1 / factor).moved(shown.centre());
    runtime().canvas.begin_view(seen, shown.port);
}

Magnification::~Magnification() {
    const View& shown = view(current_view());
    runtime().canvas.begin_view(shown.box(), shown.port);
}

}  // namespace vyx
