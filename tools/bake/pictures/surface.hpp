/*
 * Holds a cairo image together with the context that draws on it, frees both, and gives direct
 * access to the rows of pixels.
 */
#pragma once

#include <cstdint>
#include <memory>

#include <cairo.h>

namespace vyx::bake {

/// A cairo picture of premultiplied ARGB words, with the context that draws on it.
class Surface {
public:
    Surface(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {}

    cairo_surface_t* get() const { return surface_.get(); }
    cairo_t* context() const { return context_.get(); }

    std::uint32_t* row(int y) const {
        // The stride counts bytes and may exceed four per pixel, so it is applied before the cast
        // to words.
        unsigned char* bytes = cairo_image_surface_get_data(get());
        return reinterpret_cast<std::uint32_t*>(bytes +
                                                std::size_t(y) * cairo_image_surface_get_stride(get()));
    }

private:
    // Must stand before the context, which is created from it.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

}  // namespace vyx::bake
