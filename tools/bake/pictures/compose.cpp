/*
 * Turns one frame of a sprite into a recipe of drawing passes. The frame's variables are worked
 * out first, since both the pose and the markup read them. The posed bones are then matched with
 * parts of the library, and neighbours that share a group and a finish are written together as one
 * pass. Where a sprite has a mask or a cutout, a pass may carry a second drawing of the same
 * bones, which tells what to keep of the first.
 */
#include "bake/pictures/compose.hpp"

#include <algorithm>
#include <span>

#include "bake/pictures/random.hpp"
#include "bake/pictures/svg_writer.hpp"

namespace vyx::bake {
namespace {

struct DrawnBone {
    Bone bone;
    const Element* part;
};

bool matches_any(const std::vector<std::string>& patterns, const std::string& name) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return matches(pattern, name); });
}

Variables variables_of(const Sprite& sprite, int frame) {
    Variables variables;
    variables.set("frame", std::to_string(frame));
    variables.set("frames", std::to_string(sprite.frame_count()));
    // Runs from 0 on the first frame to 1 on the last: frame 2 of 5 gives 2 / 4 = 0.5. The `max`
    // keeps a sprite of one frame at 0 instead of dividing by zero.
    variables.set("t", fmt::format("{}", double(frame) / std::max(1, sprite.frame_count() - 1)));
    if (sprite.masked[frame]) {
        for (const std::string& name : sprite.mask) variables.pin(name, std::string(tint_colour));
    }
    // A variable may be made from those that hold a plain value.
    for (const bool plain : {true, false}) {
        for (const auto& [name, value] : sprite.variables) {
            if (plain != (value.find_first_of("${") == value.npos)) continue;
            // The seed comes from the name alone, so it is the same in every frame.
            variables.set(name, variables.expand(value, sprite.place, stirred(0, name)));
        }
    }
    return variables;
}

std::vector<Bone> posed_bones(const Sprite& sprite, int frame, const Variables& variables) {
    std::vector<const Layer*> layers;
    layers.reserve(sprite.layers.size());
    for (const Layer& layer : sprite.layers) layers.push_back(&layer);
    if (frame < std::ssize(sprite.each)) {
        for (const Layer& layer : sprite.each[frame]) layers.push_back(&layer);
    }
    const int frames = sprite.frame_count();
    // The layers run on a clock as long as the sprite, so their time is the frame number. An
    // animation is stretched to fit: with a loop of length 12 over 4 frames, frame 2 stands at 6.
    Pose pose(layers, Clock::at(frame, frames, frames, sprite.loop), variables);
    for (const Animation& animation : sprite.animations) {
        pose.animate(animation, Clock::at(frame, frames, animation.length, animation.loop));
    }
    for (const std::string& pattern : sprite.hide) pose.hide(pattern);
    std::vector<Bone> bones = pose.settle();
    if (!sprite.only.empty())
        std::erase_if(bones, [&](const Bone& bone) { return !matches_any(sprite.only, bone.name); });
    return bones;
}

const Element* find_part(const Library& library, const Sprite& sprite, const std::string& name,
                         const Place& named_at) {
    // The first skin that has the part wins, so with the skin `rusty` the part `rusty_arm` is
    // taken before a plain `arm`. Null means that no name fitted, and the caller decides whether
    // that is an error.
    for (const std::string& skin : sprite.skins) {
        if (const Element* part = library.parts.find(fmt::format("{}_{}", skin, name), sprite.skin_place))
            return part;
    }
    // A layer from another folder's rig or template may name a part of either folder.
    const Element* part = library.parts.find(name, named_at);
    return part ? part : library.parts.find(name, sprite.place);
}

Pass write_pass(const Library& library, const Sprite& sprite, const Variables& variables,
                std::span<const DrawnBone> bones) {
    const auto is_cut_out = [&](const DrawnBone& drawn) {
        return matches_any(sprite.cutout, drawn.bone.name);
    };
    // There must be at least one bone. The first speaks for all of them, because `compose` starts
    // a new pass wherever the finish changes.
    const Bone& first = bones.front().bone;
    SvgWriter colours(library, variables, sprite.place);
    for (const auto& [bone, part] : bones) colours.draw(*part, bone, Paint::colours);
    Pass pass{
        .markup = colours.markup(),
        .finish = first.finish.empty() ? sprite.finish : named_finish(library, first.finish, first.place),
        .all_kept = std::ranges::all_of(bones, is_cut_out)};

    // `used_tint` has its answer only once the colours are drawn. The second drawing is left out
    // when every bone is cut out, which `all_kept` already says, and when nothing here is tinted
    // or cut out.
    if (!pass.all_kept && (colours.used_tint() || std::ranges::any_of(bones, is_cut_out))) {
        SvgWriter kept(library, variables, sprite.place);
        for (const DrawnBone& drawn : bones) {
            kept.draw(*drawn.part, drawn.bone,
                      is_cut_out(drawn) ? Paint::full_coverage : Paint::tint_coverage);
        }
        pass.kept_markup = kept.markup();
    }
    return pass;
}

}  // namespace

Recipe compose(const Library& library, const Sprite& sprite, int frame) {
    if (sprite.layers.empty() && frame >= std::ssize(sprite.each))
        throw SourceError(sprite.place, "frame {} of {} has no art", frame, sprite.info.name);
    const Variables variables = variables_of(sprite, frame);

    std::vector<DrawnBone> drawn;
    for (Bone& bone : posed_bones(sprite, frame, variables)) {
        // A part named `hat?` is looked up as `hat`, and its bone is dropped if there is none.
        const bool optional = bone.part.ends_with('?');
        if (optional) bone.part.pop_back();
        if (const Element* part = find_part(library, sprite, bone.part, bone.part_place)) {
            // The bone is moved only when its part was found, so the error below can still read
            // its names.
            drawn.push_back({std::move(bone), part});
        } else if (!optional) {
            throw SourceError(bone.part_place, "there is no part `{}` for {}", bone.part, sprite.info.name);
        }
    }

    Recipe recipe{.canvas = sprite.canvas, .opacity = sprite.masked[frame] ? sprite.opacity : 1};
    if (!sprite.cutout.empty()) recipe.keep = Keep::cutout;
    // Comes after the cutout on purpose: on a masked frame the tint wins if a sprite has both.
    if (!sprite.mask.empty() && sprite.masked[frame]) recipe.keep = Keep::tint;
    for (auto first = drawn.begin(); first != drawn.end();) {
        // Only neighbours are joined, which keeps the drawing order: groups a, a, b, a make three
        // passes. The first bone always matches itself, so no pass is empty and the loop moves on.
        const auto end = std::find_if(first, drawn.end(), [&](const DrawnBone& next) {
            return next.bone.group != first->bone.group || next.bone.finish != first->bone.finish;
        });
        recipe.passes.push_back(write_pass(library, sprite, variables, {first, end}));
        first = end;
    }
    return recipe;
}

}  // namespace vyx::bake
