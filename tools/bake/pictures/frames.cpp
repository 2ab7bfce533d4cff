/*
 * Draws the frames of all declared sprites, by way of a cache on disk, and checks the results.
 * `draw_sprites` reads the sprites, makes a job of each frame that is not listed as blank, runs
 * the jobs in parallel, and only then looks for empty frames and twins. Each job composes a
 * recipe, whose key names the cached file, and leaves a piece that holds the size and a way to
 * load the pixels. New and cached frames take the same path, since the header is read back from
 * the file in both cases.
 */
#include "bake/pictures/frames.hpp"

#include <algorithm>
#include <fstream>
#include <map>

#include "bake/common/files.hpp"
#include "bake/common/parallel.hpp"
#include "bake/pictures/compose.hpp"

namespace vyx::bake {
namespace {

/// A cached frame is this, then a PNG of the window.
struct FrameHeader {
    Window window;
    int touches_edge = 0;
};

struct Job {
    // Points into the vector of `draw_sprites`, which must not grow or move while there are jobs.
    DrawnSprite* sprite;
    int frame;
    bool is_cut = false;
};

bool touches_edge(const Raster& raster) {
    const Window all = raster.whole();
    // Fainter pixels are let off, so the last trace of a soft edge does not count as cut.
    const auto shows = [&](int x, int y) { return raster.at(x, y).alpha > 0.1F; };
    for (int x = 0; x < all.right; ++x) {
        if (shows(x, 0) || shows(x, all.bottom - 1)) return true;
    }
    for (int y = 0; y < all.bottom; ++y) {
        if (shows(0, y) || shows(all.right - 1, y)) return true;
    }
    return false;
}

std::string encode_frame(const Raster& raster) {
    // One clear pixel is left all round, so that the edges stay smooth when the frame is turned.
    const FrameHeader header{raster.drawn(1), touches_edge(raster)};
    // The header goes to disk as it lies in memory, and `read_header` takes it back the same way.
    // A change to its fields, or to those of `Window`, makes the files already in a cache
    // unreadable.
    const std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // A frame with nothing on it is the header alone.
    return header.window.empty() ? bytes : bytes + encode_png(raster.image(header.window));
}

SourceError damaged(const std::filesystem::path& file) {
    return {{file}, "this cached frame is damaged: delete it"};
}

FrameHeader read_header(const std::filesystem::path& file) {
    FrameHeader header;
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header))
        throw damaged(file);
    return header;
}

Image read_pixels(const std::filesystem::path& file, const Window& window) {
    auto image = decode_png(read_file(file).substr(sizeof(FrameHeader)));
    // The size must agree with the header, because the piece has already promised it to its users.
    if (!image || image->width != window.width() || image->height != window.height()) throw damaged(file);
    return std::move(*image);
}

void draw_frame(const Library& library, const Cache& cache, Job& job) {
    const Sprite& sprite = job.sprite->source;
    const Recipe recipe = compose(library, sprite, job.frame);
    const std::string key = recipe.key();
    const auto file = cache.file(key, [&] { return encode_frame(render(recipe, sprite.place)); });
    const FrameHeader header = read_header(file);
    const Window window = header.window;
    // A clipped canvas is meant to be filled to its edge, so touching it is no warning there. The
    // result goes into the job and not the sprite, which other threads may be working on for its
    // other frames.
    job.is_cut = header.touches_edge && !sprite.canvas.clipped;
    // The loader runs after this function has returned, so it holds copies of the path and the
    // window.
    job.sprite->frames[job.frame] = {key, window.width(), window.height(), recipe.canvas.area_of(window),
                                     [file, window] { return read_pixels(file, window); }};
}

void check_for_empty_frames(const DrawnSprite& drawn) {
    const Sprite& sprite = drawn.source;
    // A derived layer may well be out of sight for a while.
    const bool derived = !sprite.mask.empty() || !sprite.cutout.empty();
    // One visible frame is enough for a derived sprite. If all are empty, it goes through the same
    // test as the others.
    if (derived && !std::ranges::all_of(drawn.frames, &Piece::empty)) return;
    for (int frame = 0; frame < sprite.frame_count(); ++frame) {
        if (!drawn.frames[frame].empty() || sprite.blank[frame]) continue;
        throw SourceError(sprite.place, "frame {} of {} is empty, and not listed in `blank`", frame,
                          sprite.info.name);
    }
}

/// Two ids must not show one picture: the second of a pair is the fault.
void refuse_twins(const std::vector<DrawnSprite>& sprites) {
    // Keyed by the keys of all frames in order, so two sprites may share some frames, or have the
    // same ones in another order.
    std::map<std::vector<std::string>, const DrawnSprite*> seen;
    for (const DrawnSprite& drawn : sprites) {
        // Sprites with nothing to see would all look like twins of each other.
        if (std::ranges::all_of(drawn.frames, &Piece::empty)) continue;
        std::vector<std::string> keys;
        keys.reserve(drawn.frames.size());
        for (const Piece& frame : drawn.frames) keys.push_back(frame.key);
        const auto [first, fresh] = seen.try_emplace(std::move(keys), &drawn);
        if (!fresh) {
            throw SourceError(drawn.source.place, "{} is the same picture as {}", drawn.source.info.name,
                              first->second->source.info.name);
        }
    }
}

}  // namespace

std::vector<DrawnSprite> draw_sprites(const Library& library,
                                      const std::vector<Library::Declaration>& declarations,
                                      const Cache& cache) {
    std::vector<DrawnSprite> sprites(declarations.size());
    parallel_for(sprites.size(),
                 [&](std::size_t i) { sprites[i].source = read_sprite(library, declarations[i]); });

    std::vector<Job> jobs;
    for (DrawnSprite& sprite : sprites) {
        // The frames get their places before any job starts, so that threads can fill them without
        // touching the vector itself.
        sprite.frames.resize(sprite.source.frame_count());
        for (int frame = 0; frame < sprite.source.frame_count(); ++frame) {
            if (!sprite.source.blank[frame]) jobs.push_back({&sprite, frame});
        }
    }
    // The largest go first, so that no core is left alone with a backdrop at the end.
    std::ranges::stable_sort(jobs, std::greater{}, [](const Job& job) {
        return job.sprite->source.canvas.width * job.sprite->source.canvas.height;
    });
    parallel_for(jobs.size(), [&](std::size_t i) { draw_frame(library, cache, jobs[i]); });
    // Gathered on one thread, now that all the jobs are done.
    for (const Job& job : jobs) job.sprite->is_cut |= job.is_cut;
    parallel_for(sprites.size(), [&](std::size_t i) { check_for_empty_frames(sprites[i]); });
    refuse_twins(sprites);
    return sprites;
}

std::string warnings(const std::vector<DrawnSprite>& sprites, std::size_t most_names) {
    std::string names;
    std::size_t count = 0;
    for (const DrawnSprite& sprite : sprites) {
        // Counting goes on when the names stop: with 5 cut sprites and room for 3, the text has
        // three names, the number 5 and the dots.
        if (sprite.is_cut && ++count <= most_names) names += ' ' + sprite.source.info.name;
    }
    if (count == 0) return "";
    return fmt::format("warning: sprites cut off at their `margin` ({}):{}{}\n", count, names,
                       count > most_names ? " ..." : "");
}

}  // namespace vyx::bake
