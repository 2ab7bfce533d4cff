#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/ids.hpp"
#include "engine/math/geometry.hpp"

namespace vyx {

/// One atlas picture: a PNG with straight (not premultiplied) alpha.
struct PageInfo {
    std::string file;  ///< Relative to the assets folder.
    int width = 0;
    int height = 0;
    bool on_demand = false;  ///< Large art of one room, such as a backdrop: loaded when first drawn.
};

/// The drawn part of one frame or glyph. Its edge pixels are repeated around it on the page.
struct Patch {
    int page = -1;  ///< -1 for a blank frame.
    int x = 0;      ///< x, y, width and height are pixels of the page.
    int y = 0;
    int width = 0;
    int height = 0;
    /// What those pixels cover, in world units from the origin (for a glyph: from the line's top).
    Box area;
};

/// How a sprite's box takes part in collisions once its entity is turned.
enum class MaskShape {
    box,      ///< The upright box around the turned one.
    rotated,  ///< The turned box itself.
};

/// A picture of one or more frames. Its geometry is in world units, and part of the game's rules.
struct SpriteInfo {
    std::string name;  ///< Empty where a number is not in use.
    double width = 0;
    double height = 0;
    Vec2 origin;  ///< From the top left corner.
    Box box;      ///< The collision box, from the origin.
    MaskShape shape = MaskShape::box;
    std::vector<Patch> frames;
    std::map<std::string, Vec2, std::less<>> anchors;  ///< Named points, such as "muzzle", from the origin.
    std::map<std::string, int, std::less<>> frame_names;  ///< For sheets whose frames data files name.
};

struct Glyph {
    Patch patch;
    double advance = 0;
};

struct FontInfo {
    std::string name;
    double line_height = 0;
    std::map<char32_t, Glyph> glyphs;
};

struct SoundInfo {
    std::string name;  ///< Empty where a number is not in use.
    std::string file;  ///< Ogg Vorbis, relative to the assets folder.
    double seconds = 0;
    bool streamed = false;  ///< Music: decoded while it plays.
};

/// The baked assets are missing or damaged.
class AssetError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Everything that the baker made, without the pixels and samples. Each list is indexed by its id.
struct Catalog {
    std::filesystem::path folder;
    std::vector<PageInfo> pages;
    std::vector<SpriteInfo> sprites;
    std::vector<FontInfo> fonts;
    std::vector<SoundInfo> sounds;

    /// Reads `pictures.index` and `sounds.index` of a baked folder. Throws AssetError.
    static Catalog load(const std::filesystem::path& folder);
};

}  // namespace vyx
