/*
 * Reads a sprite's TOML table into a Sprite. Lineage first lists the table behind all those that
 * it is `like`, and the readers ask it for keys, so they need not know where a value was inherited
 * from. Their order matters: the canvas is measured from the geometry, and the animations and
 * selections need the number of frames. Lineage holds pointers into the library's tables, so the
 * library must stay as it is while a sprite is read.
 */
#include "bake/pictures/sprite.hpp"

#include <algorithm>
#include <cmath>

namespace vyx::bake {
namespace {

constexpr int most_frames = 4096;
constexpr int longest_side = 4094;  ///< With its padding, the largest texture that every GPU takes.
// Shared by sprites, bone lines and finishes. It is what ends a circle of `like`: the depth passes
// 16 and an error is thrown, where the search would otherwise go on for ever.
constexpr int deepest_inheritance = 16;

/// A sprite's table behind those that it is `like`: a later one wins.
class Lineage {
public:
    Lineage(const Library& library, const toml::table& table) { add(library, table, 0); }

    // In the order that add() leaves: inherited tables first, the sprite's own last.
    std::vector<const toml::node*> all(std::string_view key) const {
        std::vector<const toml::node*> nodes;
        for (const toml::table* table : tables_) {
            if (const toml::node* node = table->get(key)) nodes.push_back(node);
        }
        return nodes;
    }

    // The last value replaces the earlier ones whole: a sprite's own `hide` list isn't joined to
    // the inherited one. merged() is the one that joins.
    const toml::node* find(std::string_view key) const {
        const auto nodes = all(key);
        return nodes.empty() ? nullptr : nodes.back();
    }

    std::vector<const toml::node*> list(std::string_view key) const {
        const toml::node* node = find(key);
        return node ? as_list(*node) : std::vector<const toml::node*>{};
    }

    /// The entries of all the tables under a key.
    std::map<std::string, const toml::node*> merged(std::string_view key) const {
        std::map<std::string, const toml::node*> entries;
        // Entries are joined by name: if a template has the anchors `hand` and `head` and the
        // sprite gives `hand`, both remain, with the sprite's `hand`.
        for (const toml::node* table : all(key)) {
            for (const auto& [name, value] : as_table(*table)) entries[std::string(name)] = &value;
        }
        return entries;
    }

    std::vector<std::string> texts(std::string_view key) const {
        std::vector<std::string> result;
        for (const toml::node* item : list(key)) result.push_back(as_text(*item));
        return result;
    }

    double number(std::string_view key, double otherwise) const {
        return find(key) ? as_number(*find(key)) : otherwise;
    }
    // A missing key counts as false, and a sprite's own `false` switches off an inherited `true`.
    bool flag(std::string_view key) const { return find(key) && as_bool(*find(key)); }

private:
    // Adds the ancestors before the table itself, because find() takes the last. If a table is
    // like `a` and `b`, and `a` is like `c`, the order is c, a, b and then the table.
    void add(const Library& library, const toml::table& table, int depth) {
        if (depth > deepest_inheritance) throw SourceError(place_of(table), "this is like itself");
        allow_only(table,
                   {"like",    "size",   "origin", "box",   "shape",     "frames",       "blank",
                    "anchors", "margin", "clip",   "scale", "on_demand", "named_frames", "draw",
                    "each",    "rig",    "skin",   "anim",  "pose",      "loop",         "only",
                    "hide",    "mask",   "cutout", "vars",  "finish",    "opacity",      "mask_frames"});
        if (const toml::node* likes = table.get("like")) {
            for (const toml::node* like : as_list(*likes)) {
                const toml::table* sprite = library.find_sprite(as_text(*like));
                add(library, sprite ? *sprite : library.templates.get(as_text(*like), place_of(*like)),
                    depth + 1);
            }
        }
        tables_.push_back(&table);
    }

    std::vector<const toml::table*> tables_;
};

Vec2 as_point(const toml::node& node) {
    const auto numbers = as_numbers(node, 2);
    return {numbers[0], numbers[1]};
}

void read_geometry(const Lineage& keys, Sprite& sprite) {
    SpriteInfo& info = sprite.info;
    if (!keys.find("size")) throw SourceError(sprite.place, "{} has no `size`", info.name);
    const Vec2 size = as_point(*keys.find("size"));
    // Written as a negation so that `nan`, which TOML allows, is refused too.
    if (!(size.x > 0 && size.y > 0))
        throw SourceError(place_of(*keys.find("size")), "a size must be above 0");
    info.width = size.x;
    info.height = size.y;
    if (const toml::node* origin = keys.find("origin")) {
        // `centre` gives half the size, so (16, 24) for 32 by 48; other values must be points.
        info.origin = origin->value_or(std::string_view{}) == "centre" ? size * 0.5 : as_point(*origin);
    }
    info.box = sprite.extent();
    if (const toml::node* box = keys.find("box")) {
        const auto sides = as_numbers(*box, 4);
        info.box = {sides[0], sides[1], sides[2], sides[3]};
        if (info.box.width() < 0 || info.box.height() < 0) {
            throw SourceError(place_of(*box), "a box is [left, top, right, bottom]");
        }
    }
    if (const toml::node* shape = keys.find("shape"); shape && as_text(*shape) != "box") {
        if (as_text(*shape) != "rotated")
            throw SourceError(place_of(*shape), "a shape is \"box\" or \"rotated\"");
        info.shape = MaskShape::rotated;
    }
    for (const auto& [name, point] : keys.merged("anchors")) {
        if (split(name, " \t\n").size() != 1)
            throw SourceError(place_of(*point), "an anchor's name is one word");
        info.anchors[name] = as_point(*point);
    }
}

// Turns the sprite's extent into a grid of pixels. A clipped canvas keeps to the extent; others
// get a margin for art that reaches beyond it.
Canvas read_canvas(const Lineage& keys, const Sprite& sprite) {
    const double scale = keys.number("scale", 2);
    const bool clipped = keys.flag("clip");
    Box area = sprite.extent();
    if (!clipped) {
        // The origin falls on a pixel's corner, so that sprites drawn over each other share their pixels.
        area = area.grown(keys.number("margin", 24));
        // Rounds outwards to whole pixels: at scale 2 a left of -40.3 becomes floor(-80.6) / 2 =
        // -40.5.
        area.left = std::floor(area.left * scale) / scale;
        area.top = std::floor(area.top * scale) / scale;
    }
    // Without the small allowance, a width of 96 pixels that rounding made 96.0000000001 would
    // become 97.
    const Vec2 pixels{std::ceil(area.width() * scale - 1e-6), std::ceil(area.height() * scale - 1e-6)};
    if (!(std::min(pixels.x, pixels.y) >= 1 && std::max(pixels.x, pixels.y) <= longest_side)) {
        throw SourceError(sprite.place, "{} would be {} by {} pixels, and 1 to {} fit: change its `scale`",
                          sprite.info.name, pixels.x, pixels.y, longest_side);
    }
    return {{area.left, area.top}, int(pixels.x), int(pixels.y), scale, clipped};
}

void read_frames(const Lineage& keys, Sprite& sprite) {
    const int listed = static_cast<int>(keys.list("each").size());
    const toml::node* frames = keys.find("frames");
    // Without `frames`, each entry of `each` is a frame, and no entries make one frame. With it,
    // there may be fewer entries than frames but not more: 3 for 8 is allowed, 9 for 8 is not.
    const int count = frames ? as_integer(*frames, 1, most_frames) : std::max(1, listed);
    if (listed > count)
        throw SourceError(place_of(*keys.find("each")), "{} entries for {} frames", listed, count);
    sprite.info.frames.resize(count);
    sprite.blank.resize(count);
    // Items apply in order. A boolean sets all the frames and so wipes what came before; ranges
    // and numbers only add to it: `[false, 5]` blanks frame 5 only.
    for (const toml::node* item : keys.list("blank")) {
        if (item->is_boolean()) {
            sprite.blank.assign(count, as_bool(*item));
        } else if (item->is_string()) {
            for (int frame = 0; frame < count; ++frame) {
                if (in_ranges(as_text(*item), frame, place_of(*item))) sprite.blank[frame] = true;
            }
        } else {
            sprite.blank[as_integer(*item, 0, count - 1)] = true;
        }
    }
}

void add_layers(const toml::node& node, std::vector<Layer>& layers) {
    for (const toml::node* item : as_list(node)) {
        std::ranges::move(read_layers(as_text(*item), place_of(*item)), std::back_inserter(layers));
    }
}

/// Gives a line with `like=BONE` those words of that bone's line that it does not have itself.
void copy_liked_words(Layer& line, const std::vector<Layer>& lines) {
    // Each pass resolves one `like`. The model's own `like` is copied with its other words, so the
    // next pass follows it up the chain.
    for (int depth = 0;; ++depth) {
        const auto like = std::ranges::find(line.words, "like", &Setting::key);
        if (like == line.words.end()) return;
        const auto model = std::ranges::find(lines, like->value, &Layer::name);
        // A circle that comes back to this line is caught by the address, and one among other
        // lines by the depth.
        if (model == lines.end() || &*model == &line || depth > deepest_inheritance) {
            throw SourceError(line.place, "there is no other line `{}` to be like", like->value);
        }
        // Erased before the copying, or the model's `like` would count as present and be left out.
        line.words.erase(like);
        for (const Setting& word : model->words) {
            // The line's own words win: with `x=1` here and `x=2 y=3` in the model, it ends with
            // `x=1 y=3`.
            if (std::ranges::count(line.words, word.key, &Setting::key) == 0) line.words.push_back(word);
        }
    }
}

// `loop` and `length` are settings and every other entry is a bone's line. The arguments `frames`
// and `loop` hold when the entries don't give their own.
Animation read_animation(const std::map<std::string, const toml::node*>& entries, int frames, bool loop) {
    Animation animation{.length = frames, .loop = loop};
    for (const auto& [name, node] : entries) {
        if (name == "loop") {
            animation.loop = as_bool(*node);
        } else if (name == "length") {
            animation.length = as_integer(*node, 1, most_frames);
        } else {
            animation.lines.push_back(
                {name, read_settings(as_text(*node), place_of(*node)), place_of(*node)});
        }
    }
    // Done once all the lines are in, because a line may be like one that follows it.
    for (Layer& line : animation.lines) copy_liked_words(line, animation.lines);
    return animation;
}

/// Those of its rigs, its own, and those of each frame.
void gather_layers(const Library& library, const Lineage& keys, Sprite& sprite) {
    for (const toml::node* name : keys.list("rig")) {
        const toml::table& rig = library.rigs.get(as_text(*name), place_of(*name));
        allow_only(rig, {"bones"});
        add_layers(required(rig, "bones"), sprite.layers);
    }
    if (const toml::node* draw = keys.find("draw")) add_layers(*draw, sprite.layers);
    for (const toml::node* entry : keys.list("each")) add_layers(*entry, sprite.each.emplace_back());
}

/// The named animations of the library that it plays, and then its own pose.
void read_animations(const Library& library, const Lineage& keys, Sprite& sprite) {
    sprite.loop = keys.flag("loop");
    for (const toml::node* name : keys.list("anim")) {
        std::map<std::string, const toml::node*> entries;
        for (const auto& [bone, words] : library.animations.get(as_text(*name), place_of(*name))) {
            entries.emplace(bone, &words);
        }
        // Library animations don't take over the sprite's `loop`; they must ask for it themselves.
        sprite.animations.push_back(read_animation(entries, sprite.frame_count(), false));
    }
    // Added even when there is no `pose`, so the sprite's own pose is always the last animation.
    sprite.animations.push_back(read_animation(keys.merged("pose"), sprite.frame_count(), sprite.loop));
}

void read_variables(const Lineage& keys, Sprite& sprite) {
    for (const auto& [name, value] : keys.merged("vars")) {
        sprite.variables.push_back(
            {name, value->is_number() ? fmt::format("{}", as_number(*value)) : as_text(*value)});
    }
}

/// Which bones are drawn, in which skin, and which of them are tinted or cut out in which frames.
void read_selections(const Lineage& keys, Sprite& sprite) {
    sprite.skins = keys.texts("skin");
    if (const toml::node* skin = keys.find("skin")) sprite.skin_place = place_of(*skin);
    sprite.only = keys.texts("only");
    sprite.hide = keys.texts("hide");
    sprite.mask = keys.texts("mask");
    const toml::node* mask_frames = keys.find("mask_frames");
    for (int frame = 0; frame < sprite.frame_count(); ++frame) {
        // One entry for each frame. Without `mask_frames` the mask holds in all of them.
        sprite.masked.push_back(!mask_frames ||
                                in_ranges(as_text(*mask_frames), frame, place_of(*mask_frames)));
    }
    sprite.cutout = keys.texts("cutout");
    sprite.opacity = std::clamp(float(keys.number("opacity", 1)), 0.0F, 1.0F);
}

void read_art(const Library& library, const Lineage& keys, Sprite& sprite) {
    gather_layers(library, keys, sprite);
    read_animations(library, keys, sprite);
    read_variables(keys, sprite);
    read_selections(keys, sprite);
}

/// Calls each frame after its first layer.
void name_frames(Sprite& sprite) {
    for (int frame = 0; frame < std::ssize(sprite.each); ++frame) {
        const std::vector<Layer>& layers = sprite.each[frame];
        // A frame with no layers stays nameless, and emplace() gives false when the name is taken.
        if (!layers.empty() && !sprite.info.frame_names.emplace(layers.front().name, frame).second)
            throw SourceError(layers.front().place, "two frames are named `{}`", layers.front().name);
    }
}

/// Catches misspelt bones in the keys that the sprite itself gives.
void check_bone_names(const toml::table& table, const Sprite& sprite) {
    if (sprite.layers.empty() && sprite.each.empty()) return;
    const auto check = [&](const std::string& pattern, const toml::node& node) {
        const auto has_it = [&](const std::vector<Layer>& layers) {
            return std::ranges::any_of(layers,
                                       [&](const Layer& layer) { return matches(pattern, layer.name); });
        };
        if (has_it(sprite.layers) || std::ranges::any_of(sprite.each, has_it)) return;
        throw SourceError(place_of(node), "{} has no bone `{}`", sprite.info.name, pattern);
    };
    // Reads the sprite's own table and not the lineage, so a template may name bones that only
    // some of its sprites have.
    for (const std::string_view key : {"only", "hide", "cutout"}) {
        if (!table.contains(key)) continue;
        for (const toml::node* pattern : as_list(*table.get(key))) check(as_text(*pattern), *pattern);
    }
    if (const toml::node* pose = table.get("pose")) {
        for (const auto& [bone, words] : as_table(*pose)) {
            // Skips `loop` and `length`, which aren't text and name no bone.
            if (words.is_string()) check(std::string(bone), words);
        }
    }
}

// A node is a finish's name or a table. Names lead to tables and tables to what they are like, so
// a link by name uses two steps of the depth.
Finish read_finish(const Library& library, const toml::node& node, int depth) {
    const Place place = place_of(node);
    if (depth > deepest_inheritance) throw SourceError(place, "this finish is like itself");
    if (node.is_string()) {
        // Lets a sprite drop a finish that it inherits.
        if (as_text(node) == "none") return {};
        return read_finish(library, library.finishes.get(as_text(node), place), depth + 1);
    }
    const toml::table& table = as_table(node);
    allow_only(table, {"like", "outline", "outline_colour", "shade", "shade_depth", "rim", "rim_depth",
                       "rim_colour", "grime"});
    // Starts from the finish that this one is like; the calls below overwrite only the fields
    // whose keys are present.
    Finish finish = table.contains("like") ? read_finish(library, *table.get("like"), depth + 1) : Finish{};
    const auto number = [&](std::string_view key, double& field) {
        if (const toml::node* value = table.get(key)) field = as_number(*value);
    };
    const auto colour = [&](std::string_view key, Rgb& field) {
        if (const toml::node* value = table.get(key))
            field = read_colour(as_text(*value), library.palette, place);
    };
    number("outline", finish.outline);
    colour("outline_colour", finish.outline_colour);
    number("shade", finish.shade);
    number("shade_depth", finish.shade_depth);
    number("rim", finish.rim);
    number("rim_depth", finish.rim_depth);
    colour("rim_colour", finish.rim_colour);
    number("grime", finish.grime);
    return finish;
}

}  // namespace

Sprite read_sprite(const Library& library, const Library::Declaration& declaration) {
    const Lineage keys(library, *declaration.table);
    Sprite sprite{.info = {.name = declaration.name}, .place = place_of(*declaration.table)};
    sprite.folder = library.parts.folder_of(sprite.place);
    sprite.on_demand = keys.flag("on_demand");
    read_geometry(keys, sprite);
    sprite.canvas = read_canvas(keys, sprite);
    read_frames(keys, sprite);
    read_art(library, keys, sprite);
    if (keys.flag("named_frames")) name_frames(sprite);
    check_bone_names(*declaration.table, sprite);
    if (const toml::node* finish = keys.find("finish")) sprite.finish = read_finish(library, *finish, 0);
    return sprite;
}

Finish named_finish(const Library& library, std::string_view name, const Place& place) {
    // `none` is handled here too, because the library lookup comes before read_finish and would be
    // asked for a finish of that name.
    return name == "none" ? Finish{} : read_finish(library, library.finishes.get(name, place), 0);
}

}  // namespace vyx::bake
