/*
 * Turns lines of layer text into posed bones, ready to draw. `read_layers` parses the lines; a
 * `Pose` makes a bone from each layer, and `animate` and `hide` then change those bones. `settle`
 * comes last: it checks the parents, bends limbs towards their targets, and returns the visible
 * bones with their matrices, sorted by `z`. Parents are looked up by name each time, so a layer
 * may name a parent that stands below it.
 */
#include "bake/pictures/rig.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/pictures/random.hpp"

namespace vyx::bake {
namespace {

constexpr double radians_a_degree = std::numbers::pi / 180;

// In degrees from -180 to 180, and 0 for an offset of no length.
double direction_of(Vec2 offset) {
    return std::atan2(offset.y, offset.x) / radians_a_degree;
}

double length_of(Vec2 offset) {
    return std::hypot(offset.x, offset.y);
}

Vec2 transformed(const cairo_matrix_t& matrix, Vec2 point) {
    cairo_matrix_transform_point(&matrix, &point.x, &point.y);
    return point;
}

Vec2 read_point(std::string_view text, const Place& place) {
    const auto numbers = split(text, ",");
    if (numbers.size() != 2) throw SourceError(place, "expected X,Y, found `{}`", text);
    return {number_at(numbers[0], place), number_at(numbers[1], place)};
}

Ease read_ease(std::string_view text, const Place& place) {
    if (text == "smooth") return Ease::smooth;
    if (text == "linear") return Ease::linear;
    if (text == "step") return Ease::step;
    throw SourceError(place, "`ease` is smooth, linear or step, not `{}`", text);
}

/// Applies a word whose value is not keyframes. False if the key is none of those.
bool apply_fixed(const std::string& key, const std::string& value, int frame, const Place& place,
                 Bone& bone) {
    // `show` sets the visibility anew, while `hide` only takes away from it, so their order on a
    // line matters. `ease` and `delay` count as handled because `apply` has read them already.
    if (key == "at")
        bone.at = read_point(value, place);
    else if (key == "pivot")
        bone.pivot = read_point(value, place);
    else if (key == "in")
        bone.parent = value;
    else if (key == "show")
        bone.shown = in_ranges(value, frame, place);
    else if (key == "hide")
        bone.shown = bone.shown && !in_ranges(value, frame, place);
    else
        return key == "ease" || key == "delay";
    return true;
}

// Movement and angle add up, scale and opacity multiply, and the other bone fields are replaced.
// An animation therefore works on top of the layer: `r` of 10 in the layer and 5 in the animation
// turn the bone by 15. Variables are appended, so earlier ones stay in the list.
void apply_sampled(const std::string& key, const std::string& value, const Place& place, Bone& bone) {
    if (key.starts_with('$'))
        bone.variables.push_back({key.substr(1), value});
    else if (key == "x")
        bone.move.x += number_at(value, place);
    else if (key == "y")
        bone.move.y += number_at(value, place);
    else if (key == "r")
        bone.angle += number_at(value, place);
    else if (key == "s")
        bone.scale = bone.scale * number_at(value, place);
    else if (key == "sx")
        bone.scale.x *= number_at(value, place);
    else if (key == "sy")
        bone.scale.y *= number_at(value, place);
    else if (key == "o")
        bone.opacity *= number_at(value, place);
    else if (key == "z")
        bone.z = number_at(value, place);
    else if (key == "dim")
        bone.dim = number_at(value, place);
    else if (key == "bend")
        bone.bend = number_at(value, place);
    else if (key == "part")
        bone.part = value;
    else if (key == "group")
        bone.group = value;
    else if (key == "finish")
        bone.finish = value;
    else if (key == "reach")
        bone.reach = value;
    else
        throw SourceError(place, "a layer has no word `{}`", key);
}

}  // namespace

// `place` is a copy that moves on with the lines, so each layer remembers its own line for errors.
std::vector<Layer> read_layers(std::string_view text, Place place) {
    std::vector<Layer> layers;
    // A text of several lines starts on the line after its opening quotes.
    if (text.find('\n') != text.npos) ++place.line;
    for (; !text.empty(); ++place.line) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line break, so the step over it is limited to what is left.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        // A comment within a line needs a blank before its `#`, so a value such as `#fff` right
        // after its `=` is kept.
        line = trimmed(line.substr(0, line.find(" #")));
        if (line.empty() || line.starts_with('#')) continue;
        const std::string_view name = split(line, " \t").front();
        layers.push_back({std::string(name), read_settings(line.substr(name.size()), place), place});
    }
    return layers;
}

Pose::Pose(const std::vector<const Layer*>& layers, const Clock& clock, const Variables& variables)
    : variables_(variables) {
    bones_.reserve(layers.size());
    for (const Layer* layer : layers) {
        // A bone draws the part that has its layer's name, until a `part` word says otherwise.
        bones_.push_back({.name = layer->name,
                          .place = layer->place,
                          .part = variables.expand(layer->name, layer->place, bones_.size()),
                          .part_place = layer->place});
        apply(*layer, clock, bones_.back());
    }
}

// A line changes every bone that has its name. Later lines work on the result of earlier ones, and
// a line whose name fits no bone changes nothing.
void Pose::animate(const Animation& animation, const Clock& clock) {
    for (const Layer& line : animation.lines) {
        for (Bone& bone : bones_) {
            if (bone.name == line.name) apply(line, clock, bone);
        }
    }
}

// Never shows a bone again, but a `show` in an animation applied afterwards would, so hiding
// belongs after `animate`.
void Pose::hide(const std::string& pattern) {
    for (Bone& bone : bones_) bone.shown = bone.shown && !matches(pattern, bone.name);
}

// Must pass before a matrix is computed, since `matrix_of` would climb a circle of parents without
// end. A chain without a circle visits each bone once at most, so with three bones a fourth step
// proves a circle.
void Pose::check_hierarchy() {
    for (const Bone& bone : bones_) {
        std::size_t depth = 0;
        for (const Bone* above = &bone; above; above = parent_of(*above)) {
            if (++depth > bones_.size()) throw SourceError(bone.place, "`{}` is inside itself", bone.name);
        }
    }
}

std::vector<Bone> Pose::settle() {
    check_hierarchy();
    // Reaching changes angles in `bones_`, so it has to be done for all bones before the matrices
    // below are taken. A later hand sees the limbs that earlier ones have bent.
    for (Bone& bone : bones_) {
        if (!bone.reach.empty() && bone.reach != "none") reach(bone);
    }
    std::vector<Bone> showing;
    // Works on a copy: writing the combined opacity back to `bones_` would make children count it
    // twice.
    for (Bone bone : bones_) {
        bone.matrix = matrix_of(&bone);
        // Opacity multiplies up the chain, so an opaque bone under two parents of 0.5 ends at
        // 0.25. One hidden ancestor hides it altogether.
        for (const Bone* above = parent_of(bone); above; above = parent_of(*above)) {
            bone.opacity *= above->opacity;
            bone.shown = bone.shown && above->shown;
        }
        cairo_matrix_t inverse = bone.matrix;
        // A matrix without an inverse squashes the bone to a line or a point, as a scale of 0
        // does, so there is nothing to draw.
        const bool has_area = cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
        if (bone.shown && bone.opacity > 0 && has_area && bone.part != "none")
            showing.push_back(std::move(bone));
    }
    // Bones of equal `z` keep the order of their layers.
    std::ranges::stable_sort(showing, {}, &Bone::z);
    return showing;
}

void Pose::apply(const Layer& layer, const Clock& clock, Bone& bone) const {
    const Place& place = layer.place;
    const auto value_of = [&](const Setting& word) {
        // The seed comes from the bone's index and the word's key, not from the frame, so the seed
        // for a word does not change during an animation. `bone` must lie in `bones_` for the
        // index to mean anything.
        return variables_.expand(word.value, place, stirred(&bone - bones_.data(), word.key));
    };
    Clock moment = clock;
    Ease ease = Ease::smooth;
    // A first pass finds `ease` and `delay`, so they hold for the whole line wherever they stand
    // on it.
    for (const Setting& word : layer.words) {
        if (word.key == "ease") ease = read_ease(word.value, place);
        if (word.key == "delay") moment = clock.delayed(number_at(value_of(word), place));
    }
    for (const Setting& word : layer.words) {
        const std::string value = value_of(word);
        // Uses the delayed frame, so a delay shifts `show` and `hide` along with the keyframes.
        if (apply_fixed(word.key, value, moment.frame(), place, bone)) continue;
        // These two switch at their keys: `bend` picks a side by its sign, and `z` an order, so
        // values in between are not wanted.
        const bool switches = word.key == "z" || word.key == "bend";
        apply_sampled(word.key, sample(value, moment, switches ? Ease::step : ease, place), place, bone);
        // The line that chose the part may be in an animation, in another file than the layer.
        if (word.key == "part") bone.part_place = place;
    }
}

// Turns two bones so that the hand's pivot meets the target's, then turns the hand like the
// target. The order matters: each step measures the limb as the step before left it.
void Pose::reach(Bone& hand) {
    Bone* lower = parent_of(hand);
    Bone* upper = lower ? parent_of(*lower) : nullptr;
    if (!upper) throw SourceError(hand.place, "`{}` needs a parent and a grandparent to reach", hand.name);
    const Bone& target = named(hand.reach, hand.place);

    // All is measured in the coordinates that the upper bone turns in.
    cairo_matrix_t to_body = matrix_of(parent_of(*upper));
    cairo_matrix_invert(&to_body);
    // Gives a bone's pivot, or a point offset from it, in those coordinates. The matrix is
    // computed anew on each call, so angles changed in between are seen.
    const auto point = [&](const Bone& bone, Vec2 from_pivot = {}) {
        return transformed(to_body, transformed(matrix_of(&bone), bone.pivot + from_pivot));
    };
    const auto heading = [&](const Bone& bone) { return direction_of(point(bone, {1, 0}) - point(bone)); };

    const Vec2 shoulder = point(*upper);
    const Vec2 goal = point(target);
    const double first = length_of(point(*lower) - shoulder);
    const double second = length_of(point(hand) - point(*lower));
    const double span = length_of(goal - shoulder);
    // The law of cosines gives the angle at the shoulder: lengths 3 and 4 with a span of 5 give 18
    // / 30 = 0.6, about 53 degrees. The lower limit on the divisor avoids dividing by zero when
    // the goal lies on the shoulder.
    const double cosine = (first * first + span * span - second * second) / std::max(2 * first * span, 1e-9);
    // A goal too far away gives a cosine above 1: with lengths 3 and 4 and a span of 10 it is
    // 1.55. The clamp makes that an opening of 0, so the limb points straight at the goal. The
    // sign of `bend` decides to which side the elbow goes.
    const double opening =
        std::copysign(std::acos(std::clamp(cosine, -1.0, 1.0)) / radians_a_degree, hand.bend);
    // Adds the difference between the wanted and the present direction, since the lower bone's
    // joint need not lie along the upper bone's axis.
    upper->angle += direction_of(goal - shoulder) + opening - direction_of(point(*lower) - shoulder);

    // Measured again, because turning the upper bone has moved the elbow.
    const Vec2 elbow = point(*lower);
    // -1 when the upper bone is mirrored in one axis, as turns below it then run the other way
    // round.
    const double handedness = std::copysign(1, upper->scale.x * upper->scale.y);
    lower->angle += handedness * (direction_of(goal - elbow) - direction_of(point(hand) - elbow));
    // The hand's own angle stays as an offset: at 0 it takes the target's heading, at 10 it is
    // turned 10 degrees from it.
    hand.angle += handedness * (heading(target) - heading(*lower));
}

// When several bones share a name, the first one is meant.
Bone& Pose::named(const std::string& name, const Place& asker) {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    if (found == bones_.end()) throw SourceError(asker, "there is no bone `{}`", name);
    return *found;
}

// Null for a bone at the top. A parent that does not exist throws, with the place of the child's
// layer.
Bone* Pose::parent_of(const Bone& bone) {
    return bone.parent.empty() ? nullptr : &named(bone.parent, bone.place);
}

// Maps a bone's own coordinates to the world by climbing to the top bone first, so that a parent's
// movement carries its children along. Null gives the identity.
cairo_matrix_t Pose::matrix_of(const Bone* bone) {
    if (!bone) return {1, 0, 0, 1, 0, 0};
    cairo_matrix_t matrix = matrix_of(parent_of(*bone));
    const Vec2 joint = bone->at + bone->move + bone->pivot;
    // Cairo applies the last call to a point first: the pivot goes to zero, then come scale, turn
    // and the move to the joint. The pivot thus stays put under turning and scaling: with `at`
    // 10,0 and pivot 2,3 it lies at 12,3 in the parent.
    cairo_matrix_translate(&matrix, joint.x, joint.y);
    cairo_matrix_rotate(&matrix, bone->angle * radians_a_degree);
    cairo_matrix_scale(&matrix, bone->scale.x, bone->scale.y);
    cairo_matrix_translate(&matrix, -bone->pivot.x, -bone->pivot.y);
    return matrix;
}

}  // namespace vyx::bake
