#pragma once

#include <string>
#include <unordered_map>

#include "bake/pictures/library.hpp"
#include "bake/pictures/rig.hpp"

namespace vyx::bake {

/// What becomes of a part's colours.
enum class Paint {
    colours,
    tint_coverage,  ///< White where the tinted variables paint, black elsewhere.
    full_coverage,  ///< All white.
};

/// Turns parts into plain SVG that holds only what they use, with variables, arithmetic and colours worked
/// out.
class SvgWriter {
public:
    SvgWriter(const Library& library, Variables variables, const Place& sprite)
        : library_(library), variables_(std::move(variables)), askers_{&sprite} {}

    void draw(const Element& part, const Bone& bone, Paint paint);

    /// The content of an <svg> element.
    std::string markup() const { return "<defs>" + definitions_ + "</defs>" + body_; }

    bool used_tint() const { return used_tint_; }

private:
    std::string define(const Element& element);
    void write_repeated(const Element& element, std::string& out);
    void write_once(const Element& element, std::string& out);
    void set_variables(const Element& element);
    void write_attribute(const Element& element, const Setting& attribute, std::string& out);
    std::string resolve(std::string_view property, std::string value, const Place& place);
    std::string resolve_colour(const std::string& value, const Place& place);
    template <class Thing>
    Place scope_of(const Names<Thing>& names, std::string_view name, const Place& place) const;
    std::string reference(const std::string& name, const Place& place);
    std::string expand(const Element& element, std::string_view key, std::string_view text) const;

    const Library& library_;
    Variables variables_;
    std::vector<const Place*> askers_;  ///< The sprite, then each element on the way to the present one.
    Paint paint_ = Paint::colours;
    float dim_ = 0;
    std::uint64_t repetition_ = 0;  ///< Differs for each copy that `repeat` makes.

    bool used_tint_ = false;
    std::unordered_map<std::string, std::string> ids_;  ///< By the markup that they stand for.
    std::string definitions_;
    std::string body_;
};

}  // namespace vyx::bake
