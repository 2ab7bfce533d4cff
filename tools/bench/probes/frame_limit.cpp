// Preloaded into a program, ends it as soon as it has shown as many frames as FRAME_LIMIT says.

#include <cstdlib>

#include <dlfcn.h>
#include <epoxy/gl.h>
#include <unistd.h>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap =
        reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static long frames_left = std::strtol(std::getenv("FRAME_LIMIT"), nullptr, 10);
    swap(window);
    if (--frames_left > 0) return;
    glFinish();
    _exit(EXIT_SUCCESS);
}
