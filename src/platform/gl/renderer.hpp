#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/catalog.hpp"
#include "engine/gfx/draw_list.hpp"
#include "platform/system/mapped_file.hpp"

namespace vyx {

/// There is no window to be had, or no OpenGL that will do.
class DisplayError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Owns one OpenGL object.
class GlName {
public:
    using Release = void (*)(unsigned name);

    GlName() = default;
    GlName(unsigned name, Release release) : name_(name), release_(release) {}
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)), release_(other.release_) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(release_, other.release_);
        return *this;
    }
    ~GlName() {
        if (name_ != 0) release_(name_);
    }

    operator unsigned() const { return name_; }

private:
    unsigned name_ = 0;
    Release release_ = nullptr;
};

/// Rasterises draw lists onto the game's surface. Its GL context must be current in every call.
class Renderer {
public:
    /// Throws DisplayError and AssetError.
    explicit Renderer(const Catalog& catalog);

    void render(const DrawList& list);
    /// Copies the surface into a rectangle of the window's pixels, and blackens the rest.
    void show(const Box& place, int window_width, int window_height);
    Image read_back();

private:
    struct Picture {
        std::weak_ptr<const Texture> source;
        GlName texture;
        GlName framebuffer;  ///< Only for what is drawn to.
        std::uint64_t last_used = 0;
    };

    void set_up_vertices();
    void upload(const std::vector<Quad>& quads);
    void index_quads(std::size_t count);
    void draw(const Batch& batch);
    void copy_surface(const Box& place, int window_width, int window_height);
    unsigned program_for(bool alpha_test);
    void aim_at(const TextureRef& target);
    Picture& picture_of(const TextureRef& texture);
    static std::vector<MappedFile> map_pages(const Catalog& catalog);
    Image decode_page(int page);
    void forget_unused();

    const Catalog& catalog_;
    /// A page is decoded when it is first drawn, and dropped when it has long been out of use. The files
    /// are opened in the background, since the first frame needs none of them.
    std::shared_future<std::vector<MappedFile>> page_files_;
    /// Each is linked when first needed: the first frame is often of one colour. A shader that can discard
    /// is slower, so only the alpha test uses the testing one.
    GlName plain_program_;
    GlName testing_program_;
    GlName vertex_array_;
    GlName vertices_;
    GlName indices_;
    std::size_t indexed_quads_ = 0;
    TextureRef surface_;
    std::optional<Colour> plain_surface_;  ///< The surface's colour, when nothing is drawn on it.
    TextureRef white_;
    std::map<const Texture*, Picture> pictures_;
    std::uint64_t frame_ = 0;
};

}  // namespace vyx
