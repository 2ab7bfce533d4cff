/*
 * Places, restores, links, checks and draws the decorations and objects of the edited map. A click
 * goes through obj_objects::place, which tests the position first, and a map file through restore,
 * which does not; both then use add, which refuses crowding and second copies of unique kinds and
 * gives out ids. A spawn holds its door both as a handle and as an id, and link_to sets the two
 * together. Each step refreshes info_alpha, from which the drawing decides what tags and links to
 * show.
 */
#include "game/editor/pieces.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/editor/drawing.hpp"
#include "game/editor/editor_state.hpp"

namespace vyx {
namespace {

// Distances from the nearer side of the map. The main spawn belongs in the strip that players never see, and
// all else between the two strips.
constexpr double placing_margin = 232;
// Smaller than placing_margin, so an ordinary object set down at 232 can be shifted 16 towards the
// side before it shows an error.
constexpr double error_margin = 216;
constexpr double main_spawn_error_margin = 184;

constexpr double crowding_reach = 24;
constexpr double hover_reach = 28;
constexpr double link_inset = 16;

// Looks at x alone. A point outside the map gives a negative distance.
double distance_from_side(Vec2 point) {
    return std::min(point.x, map_width - point.x);
}

// The reach is a square and its edge is outside: with a reach of 24, two pieces exactly 24 apart
// on one axis do not crowd each other.
bool within(Vec2 a, Vec2 b, double reach) {
    return std::abs(a.x - b.x) < reach && std::abs(a.y - b.y) < reach;
}

/// The room that whoever starts at a spawn needs.
Box spawn_body(const obj_objects& spawn) {
    return sprite_info(spr_spawns).box.moved(spawn.position() + object_picture(spawn.kind).offset);
}

template <class Test>
obj_objects* nearest_door_that(Test test, Vec2 point) {
    // Stays null when no door passes the test. On equal distances the door found first is kept.
    obj_objects* best = nullptr;
    for (obj_objects& object : each<obj_objects>()) {
        if (!is_door(object.kind) || !test(object)) continue;
        if (!best || distance_between(object.position(), point) < distance_between(best->position(), point))
            best = &object;
    }
    return best;
}

/// A line of text in a box that is `lift` above the object. It keeps its size on the screen at any zoom.
void draw_tag(Vec2 at, double lift, std::string_view text, Colour box, Colour lettering, double alpha) {
    const double scale = editor().scale();
    // Grows with the text: the five letters of "ERROR" give 32 + 20 = 52, so a box 104 wide before
    // scaling.
    const double half_width = 32 + 4.0 * text.size();
    draw_plate(Box{-half_width, -lift, half_width, 16 - lift}.scaled(scale, scale).moved(at), box, alpha);
    const PenScope centred({.colour = lettering, .alpha = alpha, .font = font3, .halign = HAlign::centre});
    draw_text(at.x, at.y - lift * scale, text, {.xscale = scale, .yscale = scale});
}

}  // namespace

void obj_decorations::place(const DecorationEntry& entry) {
    if (!can_be_stored(entry.position)) return;
    // Without this, repeated clicks on one spot would pile up copies. Positions must match
    // exactly, so a like decoration slightly to the side stays.
    for (obj_decorations& other : each<obj_decorations>()) {
        if (other.position() == entry.position && other.kind == entry.kind) other.destroy();
    }
    auto& decoration = create<obj_decorations>(entry.position);
    decoration.kind = entry.kind;
    decoration.sprite_index = decoration_picture(entry.kind).sprite;
    decoration.image_index = entry.kind.frame;
    decoration.depth = editor_depths::decorations;
    decoration.pin();
}

void obj_decorations::shift(Vec2 by) {
    obj_editor_parent::shift(by);
    pin();
}

obj_objects* obj_objects::add(PieceKind kind, Vec2 at) {
    // One pass both looks for a reason to refuse and finds the highest id. Ids start from 1, which
    // leaves 0 free to mean no door.
    int highest_id = 0;
    for (const obj_objects& other : each<obj_objects>()) {
        if ((is_unique(kind) && other.kind == kind) || within(other.position(), at, crowding_reach))
            return nullptr;
        highest_id = std::max(highest_id, other.my_id);
    }
    auto& object = create<obj_objects>(at);
    object.kind = kind;
    object.my_id = highest_id + 1;
    // At y 640 this is 10 + 6.4, rounded to 16, so the depth is -16.
    object.depth = -round_even(10 + at.y / 100);  // The lower on the map, the nearer the front.
    return &object;
}

void obj_objects::place(PieceKind kind, Vec2 at) {
    if (!can_be_stored(at)) return;
    // An inset of exactly 232 is accepted for the main spawn and for the other kinds alike.
    const double inset = distance_from_side(at);
    if (kind == object_kind::main_spawn ? inset <= placing_margin : inset >= placing_margin) add(kind, at);
}

void obj_objects::restore(const std::vector<ObjectEntry>& entries) {
    for (const ObjectEntry& entry : entries) {
        obj_objects* object = add(entry.kind, entry.position);
        // An entry that add refuses, such as one crowding an earlier entry, is dropped and the
        // rest still load.
        if (!object) continue;
        object->my_id = entry.my_id;
        object->linked_to_id = entry.linked_to_id;
    }
    // Links wait for a second pass because a spawn may come before its door in the file. If
    // several doors carry the id, the nearest wins; if none does, link_to gets null and the stored
    // id is cleared to 0.
    for (obj_objects& spawn : each<obj_objects>()) {
        if (spawn.kind != object_kind::secondary_spawn || spawn.linked_to_id == 0) continue;
        const auto named = [&spawn](const obj_objects& door) { return door.my_id == spawn.linked_to_id; };
        spawn.link_to(nearest_door_that(named, spawn.position()));
    }
}

void obj_objects::link_to(obj_objects* door) {
    linked_to = door;
    linked_to_id = door ? door->my_id : 0;
}

std::string_view obj_objects::error_description() const {
    const double inset = distance_from_side(position());
    const bool misplaced =
        kind == object_kind::main_spawn ? inset > main_spawn_error_margin : inset < error_margin;
    // The position is judged first, so a misplaced spawn without a door reports its place and not
    // the missing link.
    if (misplaced || !can_be_stored(position())) return "Out of map area!";
    if (kind == object_kind::secondary_spawn && !linked_to) return "Spawn is not linked to any door!";
    return "";
}

void obj_objects::on_step() {
    // A spawn whose body meets ground removes itself, and returning here keeps the rest of the
    // step from running on it.
    if (is_spawn(kind) && editor().blocks.ground_meets(spawn_body(*this))) return destroy();
    visible = point_in_view(position());

    const bool in_hand = editor().activated_tool == Tool::objects;
    // Tried again on each step while the objects tool is active, so a spawn set down before any
    // door gets linked once one exists.
    if (in_hand && kind == object_kind::secondary_spawn && !linked_to) link_to(door_nearest_to(position()));
    // The tag takes five steps of 0.2 to appear in full, but vanishes at once when the mouse
    // leaves.
    info_alpha =
        in_hand && within(map_mouse(), position(), hover_reach) ? std::min(info_alpha + 0.2, 1.0) : 0;
}

bool obj_objects::shows_link() const {
    if (!linked_to) return false;
    // Objects may stand 24 apart while hovering reaches 28, so the mouse can be over two at once;
    // the door counts only if it is the nearest.
    return hovered() || (linked_to->hovered() && nearest<obj_objects>(map_mouse()) == linked_to.get());
}

void obj_objects::on_draw() {
    if (current_view() != 0) return;
    draw_piece(object_picture(kind), position(), image_alpha);
    if (shows_link()) {
        // Mirrors the door's inset to start the arrow at the spawn's facing side. With the spawn
        // at x 100 and the door at 300, the door side is 284 and the arrow starts at 116.
        const Vec2 door_side = door_side_facing(*linked_to, position());
        draw_link_arrow({x - (door_side.x - linked_to->x), y}, door_side, 1);
    }
    draw_tags();
}

void obj_objects::draw_tags() const {
    const std::string_view error = error_description();
    // Stands in until the name tag is fully shown. The full description fades in over it at the
    // same height.
    if (!error.empty() && below(info_alpha, 1))
        draw_tag(position(), 32, "ERROR", editor_colours::red, Colour::black, 1);
    if (!hovered()) return;
    draw_tag(position(), 48, object_info(kind).name, editor_colours::lit_plate, Colour::white, info_alpha);
    if (!error.empty()) draw_tag(position(), 32, error, editor_colours::red, Colour::white, info_alpha);
}

bool is_placed(PieceKind object) {
    for (const obj_objects& other : each<obj_objects>()) {
        if (other.kind == object) return true;
    }
    return false;
}

obj_objects* door_nearest_to(Vec2 point) {
    return nearest_door_that([](const obj_objects&) { return true; }, point);
}

Vec2 door_side_facing(const obj_objects& door, Vec2 point) {
    // A point straight above or below the door gets the left side.
    return {door.x + (point.x > door.x ? link_inset : -link_inset), door.y};
}

}  // namespace vyx
