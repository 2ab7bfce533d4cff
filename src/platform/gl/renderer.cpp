/*
 * Turns draw lists into pictures on an offscreen surface with OpenGL, then copies that surface
 * into the window or back into memory. One upload carries the quads of a whole list, and each
 * batch draws its range of them into the surface or another texture. Textures get their GL objects
 * when first used, through a table that also decides when catalogue pages are decoded and dropped.
 * The functions share GL state, chiefly the bound vertex array, the buffers and the scissor test,
 * so the order of calls matters.
 */
#include "platform/gl/renderer.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

#include <epoxy/gl.h>
#include <malloc.h>

#include "engine/math/numbers.hpp"
#include "engine/scene/room.hpp"

namespace vyx {
namespace {

/// A quad is drawn as two triangles that share its diagonal from the first corner to the third.
constexpr std::array<GLuint, 6> corners_of_triangles{0, 1, 2, 0, 2, 3};
constexpr int indices_per_quad = corners_of_triangles.size();
constexpr int corners_per_quad = std::tuple_size_v<Quad>;
constexpr std::uint32_t opaque_white = 0xffffffff;
constexpr std::uint64_t idle_frames_of_page = 3600;
constexpr std::uint64_t idle_frames_of_large_page = 120;
/// Pages are decoded into buffers of megabytes that live for a moment, and the driver keeps textures as
/// large. From this size the allocator maps memory of their own and returns it when they are freed; left to
/// itself it would soon keep them in the heap, whose holes the next page does not fit.
constexpr int own_mapping_from = 1 << 20;

// Every target holds its top row first, like an Image; only `show` turns the picture over.
constexpr const char* vertex_source = R"(
uniform vec2 target_size;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertex_uv;
layout(location = 2) in vec4 vertex_tint;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertex_uv;
    tint = vertex_tint;
    gl_Position = vec4(position / target_size * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragment_source = R"(
uniform sampler2D picture;
uniform float least_alpha;
in vec2 uv;
in vec4 tint;
out vec4 colour;
void main() {
    colour = texture(picture, uv) * tint;
#ifdef ALPHA_TEST
    if (colour.a < least_alpha) discard;
#endif
})";

// The library's GL entry points are variables that hold function pointers, so they come in as
// references. Being template arguments, they need no capture, and the lambda can become the plain
// pointer that GlName stores.
template <auto& Generate, auto& Delete>
GlName generate() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](unsigned doomed) { Delete(1, &doomed); }};
}

// Definitions go between the version, which GLSL wants first, and the body. A shader that does not
// compile makes the link fail, so the one check after linking covers both steps.
GlName link_program(const char* definitions) {
    const char* version =
        epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
    GlName program(glCreateProgram(), [](unsigned name) { glDeleteProgram(name); });
    for (const auto& [kind, body] :
         {std::pair{GL_VERTEX_SHADER, vertex_source}, {GL_FRAGMENT_SHADER, fragment_source}}) {
        const GlName shader(glCreateShader(kind), [](unsigned name) { glDeleteShader(name); });
        const std::array sources{version, definitions, body};
        glShaderSource(shader, sources.size(), sources.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw DisplayError("the graphics driver refused the game's shader");
    return program;
}

// With null pixels the texture gets storage of undefined content, to be cleared or drawn over
// before it is read. Leaves the new texture bound.
GlName make_texture(int width, int height, const std::uint8_t* rgba, GLint filter) {
    GlName texture = generate<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    for (const GLenum which : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, which, filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return texture;
}

void set_blend(Blend blend) {
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::normal:
            // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1
            // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::add: return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        case Blend::subtract: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
        case Blend::replace: return glDisable(GL_BLEND);
    }
}

/// Within the scissor box, when the scissor test is on.
void fill_with(Colour colour) {
    constexpr float full = 255;
    glClearColor(red_of(colour) / full, green_of(colour) / full, blue_of(colour) / full, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void clear_to(Colour colour) {
    glDisable(GL_SCISSOR_TEST);
    fill_with(colour);
}

/// Fills a rectangle of the window, given from its top, with a colour.
void fill_window_part(Colour colour, const Box& place, int window_height) {
    glEnable(GL_SCISSOR_TEST);
    // GL counts from the bottom: in a window 600 high, a place from 50 to 500 gets y = 600 - 500 =
    // 100 and height 450.
    glScissor(round_even(place.left), window_height - round_even(place.bottom), round_even(place.width()),
              round_even(place.height()));
    fill_with(colour);
    glDisable(GL_SCISSOR_TEST);
}

const void* buffer_offset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer in a pointer
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// The page files are opened on another thread, and an exception there surfaces at the first `get`
// in `decode_page`. The white pixel lets a batch without a texture use the same shaders as the
// rest.
Renderer::Renderer(const Catalog& catalog)
    : catalog_(catalog),
      page_files_(std::async(std::launch::async, map_pages, std::cref(catalog))),
      surface_(std::make_shared<Texture>(surface_width, surface_height)),
      white_(std::make_shared<Texture>(1, 1, -1, Image{1, 1, {255, 255, 255, 255}})) {
    mallopt(M_MMAP_THRESHOLD, own_mapping_from);
    set_up_vertices();
}

std::vector<MappedFile> Renderer::map_pages(const Catalog& catalog) {
    std::vector<MappedFile> files;
    files.reserve(catalog.pages.size());
    for (const PageInfo& page : catalog.pages) files.emplace_back(catalog.folder / page.file);
    return files;
}

// The vertex array and both buffers stay bound from here on; `upload`, `index_quads` and the draw
// calls rely on that and never bind them again.
void Renderer::set_up_vertices() {
    vertex_array_ = generate<glGenVertexArrays, glDeleteVertexArrays>();
    vertices_ = generate<glGenBuffers, glDeleteBuffers>();
    indices_ = generate<glGenBuffers, glDeleteBuffers>();
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), buffer_offset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), buffer_offset(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          buffer_offset(offsetof(Vertex, rgba)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void Renderer::render(const DrawList& list) {
    // Pictures age by the game's frames, though not every frame may be shown.
    frame_ = std::max(frame_ + 1, list.number);
    upload(list.quads);
    aim_at(surface_);
    clear_to(list.background);
    plain_surface_ = list.batches.empty() ? std::optional(list.background) : std::nullopt;
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : list.batches) draw(batch);
    // Left on, the last batch's clip would also cut the copy to the window.
    glDisable(GL_SCISSOR_TEST);
    forget_unused();
}

void Renderer::upload(const std::vector<Quad>& quads) {
    glBufferData(GL_ARRAY_BUFFER, std::ssize(quads) * sizeof(Quad), quads.data(), GL_STREAM_DRAW);
    index_quads(quads.size());
}

// Quads share one index pattern, so the buffer depends only on how many there are: quad 1 gets 4,
// 5, 6, 4, 6, 7.
void Renderer::index_quads(std::size_t count) {
    if (count <= indexed_quads_) return;

    // Doubling keeps rebuilds rare: 100 quads make room for 200, and the next rebuild comes with
    // the 201st.
    indexed_quads_ = count * 2;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexed_quads_; ++quad) {
        for (const GLuint corner : corners_of_triangles) indices.push_back(quad * corners_per_quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::draw(const Batch& batch) {
    const TextureRef& target = batch.target ? batch.target : surface_;
    aim_at(target);
    glScissor(round_even(batch.clip.left), round_even(batch.clip.top), round_even(batch.clip.width()),
              round_even(batch.clip.height()));
    set_blend(batch.blend);

    const GLuint program = program_for(batch.alpha_test > 0);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "target_size"), target->width, target->height);
    // Half a step below the limit, so that rounding cannot tip a pixel over it: for 128 the bound
    // is 127.5 / 255 = 0.5, which discards 127 (0.498) and keeps 128 (0.502).
    if (batch.alpha_test > 0)
        glUniform1f(glGetUniformLocation(program, "least_alpha"), (batch.alpha_test - 0.5f) / 255);

    // Bound after `aim_at`, since that, like `picture_of` here, may bind another texture while
    // making it.
    glBindTexture(GL_TEXTURE_2D, picture_of(batch.texture ? batch.texture : white_).texture);
    glDrawElements(GL_TRIANGLES, batch.quad_count * indices_per_quad, GL_UNSIGNED_INT,
                   buffer_offset(sizeof(GLuint) * indices_per_quad * batch.first_quad));
}

GLuint Renderer::program_for(bool alpha_test) {
    GlName& program = alpha_test ? testing_program_ : plain_program_;
    if (program == 0) program = link_program(alpha_test ? "#define ALPHA_TEST\n" : "");
    return program;
}

// Binds a target for drawing and gives it a framebuffer the first time. The viewport must follow
// the target, as the vertex shader maps `target_size` onto all of it.
void Renderer::aim_at(const TextureRef& target) {
    Picture& picture = picture_of(target);
    if (picture.framebuffer == 0) {
        picture.framebuffer = generate<glGenFramebuffers, glDeleteFramebuffers>();
        glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    glViewport(0, 0, target->width, target->height);
}

// Finds a texture's GL picture, or makes it. The key is an address, which a new texture may take
// over from a dead one; the expired weak pointer reveals that, as it does a fresh entry, and the
// whole picture is replaced, its framebuffer included. The reference stays valid while other
// entries are added, since a std::map does not move them.
Renderer::Picture& Renderer::picture_of(const TextureRef& texture) {
    Picture& picture = pictures_[texture.get()];
    if (picture.source.expired()) {
        const Image page = texture->page >= 0 ? decode_page(texture->page) : Image{};
        const auto& rgba = (texture->page >= 0 ? page : texture->pixels).rgba;
        picture = {texture,
                   make_texture(texture->width, texture->height, rgba.empty() ? nullptr : rgba.data(),
                                texture == white_ ? GL_NEAREST : GL_LINEAR)};
    }
    picture.last_used = frame_;
    return picture;
}

Image Renderer::decode_page(int page) {
    const PageInfo& info = catalog_.pages[page];
    const MappedFile& file = page_files_.get()[page];
    if (file.bytes().empty()) throw AssetError(info.file + " cannot be read");
    auto image = decode_png(file.bytes());
    file.rest();
    // The caller uploads with the texture's size, not the image's, so a picture of another size
    // must not get through.
    if (!image || image->width != info.width || image->height != info.height)
        throw AssetError(info.file + " is damaged");
    return std::move(*image);
}

void Renderer::forget_unused() {
    std::erase_if(pictures_, [this](const auto& entry) {
        const TextureRef texture = entry.second.source.lock();
        // A live texture without a page is kept however long it is idle: what was drawn into it
        // could not be decoded again.
        if (!texture || texture->page < 0) return !texture;
        // An on-demand page last used in frame 1000 is kept in frame 1120 and dropped in 1121.
        return frame_ - entry.second.last_used >
               (catalog_.pages[texture->page].on_demand ? idle_frames_of_large_page : idle_frames_of_page);
    });
}

void Renderer::show(const Box& place, int window_width, int window_height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_width, window_height);
    if (place.left > 0 || place.top > 0) clear_to(Colour::black);
    if (plain_surface_) {
        fill_window_part(*plain_surface_, place, window_height);  // No need to start the shaders for it.
    } else {
        copy_surface(place, window_width, window_height);
    }
}

// A quad drawn as every other is, rather than a blit or a fan: a CPU renderer would first have to compile a
// program for either, and it copies a plain, upright rectangle without shading it.
void Renderer::copy_surface(const Box& place, int window_width, int window_height) {
    set_blend(Blend::replace);
    const GLuint program = program_for(false);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "target_size"), window_width, window_height);
    // Flips y but not v: in a window 600 high, a top of 50 becomes y = 550 and keeps v = 0, the
    // surface's first row.
    const auto corner = [&](double x, double y, float u, float v) {
        return Vertex{static_cast<float>(round_even(x)), static_cast<float>(window_height - round_even(y)), u,
                      v, opaque_white};
    };
    const Quad quad{corner(place.left, place.top, 0, 0), corner(place.right, place.top, 1, 0),
                    corner(place.right, place.bottom, 1, 1), corner(place.left, place.bottom, 0, 1)};
    // Replaces the frame's quads in the vertex buffer, so it has to come after `render` has issued
    // their draws.
    upload({quad});
    // At equal size, nearest copies each texel exactly; any scaling needs linear. The choice is
    // made anew in each copy, since the place can change between them.
    const bool same_size = place.width() == surface_width && place.height() == surface_height;
    const GLint filter = same_size ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, picture_of(surface_).texture);
    for (const GLenum which : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, which, filter);
    glDrawElements(GL_TRIANGLES, indices_per_quad, GL_UNSIGNED_INT, nullptr);
}

Image Renderer::read_back() {
    aim_at(surface_);
    Image image = Image::blank(surface_width, surface_height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // Blending may have lowered the surface's alpha, which would make the returned picture
    // see-through.
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
    return image;
}

}  // namespace vyx
