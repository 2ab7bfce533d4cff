/*
 * Turns drawn parts into flat SVG text: each draw adds one `use` to the body, and what it refers
 * to goes, fully worked out, into the definitions. define() writes an element through
 * write_repeated() and write_once(), and an href or url(#...) met in its attributes leads back to
 * define() through reference(), so inner definitions land before outer ones. Nested calls inherit
 * the variables, paint, dimming and repetition; define() and write_repeated() put back what they
 * change.
 */
#include "bake/pictures/svg_writer.hpp"

#include <algorithm>
#include <utility>

#include "bake/pictures/colour.hpp"
#include "bake/pictures/random.hpp"

namespace vyx::bake {
namespace {

// The sprite itself is the first asker, so the fortieth nested definition is refused. Parts that
// refer to each other in a ring would otherwise recurse without end.
constexpr int deepest_reference = 40;
constexpr int most_repeats = 10000;

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool draws_only_by_reference(const Element& element) {
    return is_one_of(element.tag, {"defs", "symbol", "linearGradient", "radialGradient", "pattern", "filter",
                                   "clipPath", "mask", "marker", "style", "title", "desc"});
}

// Ampersands pass unchanged, so entities that the text already holds are not escaped twice.
void append_escaped(std::string_view value, std::string& out) {
    for (const char letter : value) {
        if (letter == '<' || letter == '"') {
            out += letter == '<' ? "&lt;" : "&quot;";
        } else {
            out += letter;
        }
    }
}

}  // namespace

void SvgWriter::draw(const Element& part, const Bone& bone, Paint paint) {
    const Variables::Scope scope(variables_);
    for (const Setting& variable : bone.variables) variables_.set(variable.key, variable.value);
    paint_ = paint;
    dim_ = std::clamp(static_cast<float>(bone.dim) / 100, 0.F, 1.F);
    const cairo_matrix_t& m = bone.matrix;
    body_ +=
        fmt::format(R"svg(<use href="#{}" transform="matrix({:.5f} {:.5f} {:.5f} {:.5f} {:.4f} {:.4f})")svg",
                    define(part), m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    if (bone.opacity < 1) body_ += fmt::format(R"( opacity="{:.3f}")", bone.opacity);
    // Shapes with no fill of their own would be black by default, so white is set here for them to
    // inherit.
    body_ += paint == Paint::full_coverage ? R"( fill="#fff"/>)" : "/>";
}

/// Adds the element, as the present variables make it, to the definitions, and returns its id there.
std::string SvgWriter::define(const Element& element) {
    askers_.push_back(&element.place);
    if (std::ssize(askers_) > deepest_reference) throw SourceError(element.place, "this refers to itself");
    // The colours of a mask are not paint: they say how much shows.
    const bool is_mask = element.tag == "mask";
    const Paint paint = std::exchange(paint_, is_mask ? Paint::colours : paint_);
    const float dim = std::exchange(dim_, is_mask ? 0 : dim_);
    std::string markup;
    write_repeated(element, markup);
    // A definition must be one element that can carry the id, but `repeat` may yield several or
    // none, and a false `if` yields nothing.
    if (markup.empty() || element.attribute("repeat")) markup = "<g>" + markup + "</g>";
    paint_ = paint;
    dim_ = dim;
    askers_.pop_back();

    // The key is the finished markup, so a part drawn twice with the same outcome is stored once,
    // while variables, paint or dimming that change the markup lead to a new id. As the first
    // entry, `<g></g>` is stored as `<g id="d0"></g>`.
    const auto [entry, is_new] = ids_.try_emplace(markup, fmt::format("d{}", ids_.size()));
    if (is_new) definitions_ += markup.insert(markup.find_first_of(" >"), " id=\"" + entry->second + '"');
    return entry->second;
}

void SvgWriter::write_repeated(const Element& element, std::string& out) {
    const std::string* repeat = element.attribute("repeat");
    if (!repeat) return write_once(element, out);

    const auto words = split(*repeat, " ");
    if (words.empty() || words.size() > 2)
        throw SourceError(element.place, "expected repeat=\"COUNT [NAME]\"");
    // The count is worked out before the element's own `vars` are set, so it cannot use them.
    const double count = number_at(expand(element, "repeat", words[0]), element.place);
    if (count > most_repeats) throw SourceError(element.place, "more than {} repeats", most_repeats);
    const std::uint64_t outer = repetition_;
    // A fraction is dropped: a count of 2.7 gives copies 0 and 1, and one below 1 gives none.
    for (int i = 0; i + 1 <= count; ++i) {
        const Variables::Scope scope(variables_);
        variables_.set(words.size() == 2 ? std::string(words[1]) : "i", std::to_string(i));
        // Mixing in the outer value gives the copies of nested repeats seeds of their own for
        // `rand`.
        repetition_ = stirred(outer, i);
        write_once(element, out);
    }
    repetition_ = outer;
}

void SvgWriter::write_once(const Element& element, std::string& out) {
    const Variables::Scope scope(variables_);
    // Comes first so that `if` and the attributes can use these variables. Those of a `use` are
    // still in force while its href is defined, which is how they reach the part.
    set_variables(element);
    const std::string* condition = element.attribute("if");
    if (condition && number_at(expand(element, "if", *condition), element.place) == 0) return;

    const std::string_view tag = element.tag == "symbol" ? "g" : std::string_view(element.tag);
    out.append("<").append(tag);
    for (const Setting& attribute : element.attributes) write_attribute(element, attribute, out);
    out += '>';
    for (const Element& child : element.children) {
        if (child.tag.empty()) {
            out += expand(element, "", child.text);
        } else if (!draws_only_by_reference(child)) {
            write_repeated(child, out);
        }
    }
    out.append("</").append(tag).append(">");
}

void SvgWriter::set_variables(const Element& element) {
    const std::string* settings = element.attribute("vars");
    if (!settings) return;
    for (const auto& [name, value] : read_settings(*settings, element.place)) {
        // On a `use` the settings are arguments and are set regardless; elsewhere they are
        // defaults that yield to a value already in force. If a `use` has `vars="size=5"`, the
        // part's own `vars="size=2"` is passed over and the size stays 5.
        if (element.tag == "use" || !variables_.find(name))
            variables_.set(name, expand(element, name, value));
    }
}

void SvgWriter::write_attribute(const Element& element, const Setting& attribute, std::string& out) {
    const auto& [key, text] = attribute;
    if (is_one_of(key, {"id", "vars", "repeat", "if"})) return;
    std::string value = expand(element, key, text);
    if (key == "style") {
        std::string style;
        for (const std::string_view rule : split(value, ";")) {
            const auto sides = split(rule, ":");
            if (sides.size() != 2) throw SourceError(element.place, "cannot read the style `{}`", rule);
            style += fmt::format("{}:{};", sides[0], resolve(sides[0], std::string(sides[1]), element.place));
        }
        value = std::move(style);
    } else {
        value = resolve(key, std::move(value), element.place);
    }
    out.append(" ").append(key).append("=\"");
    append_escaped(value, out);
    out += '"';
}

std::string SvgWriter::resolve(std::string_view property, std::string value, const Place& place) {
    // Filters make colours of their own, which would be taken for coverage.
    if (property == "filter" && paint_ != Paint::colours) return "none";
    if (property == "href") {
        if (!value.starts_with('#')) throw SourceError(place, "expected href=\"#NAME\", found `{}`", value);
        return '#' + reference(value.substr(1), place);
    }
    constexpr std::string_view opening = "url(#";
    if (value.starts_with(opening)) {
        for (auto start = value.find(opening); start != value.npos; start = value.find(opening, start)) {
            start += opening.size();
            const auto length = value.find(')', start) - start;
            value.replace(start, length, reference(value.substr(start, length), place));
        }
        return value;
    }
    // The suffix takes in `stop-color`, so gradients are turned into coverage too.
    const bool is_colour = is_one_of(property, {"fill", "stroke", "color"}) || property.ends_with("-color");
    return is_colour ? resolve_colour(value, place) : value;
}

std::string SvgWriter::resolve_colour(const std::string& value, const Place& place) {
    if (is_one_of(value, {"none", "transparent", "currentColor", "inherit"})) return value;
    const bool is_tint = value.starts_with(tint_colour);
    used_tint_ = used_tint_ || is_tint;
    if (paint_ != Paint::colours) return is_tint || paint_ == Paint::full_coverage ? "#fff" : "#000";
    if (value.ends_with(')')) return value;
    // Only the name before any + or - is looked for in the palette: `sand-10` is sought as `sand`.
    const Place scope = scope_of(library_.palette, value.substr(0, value.find_first_of("+-")), place);
    return read_colour(value, library_.palette, scope).toward(cool_shadow, dim_).hex();
}

/// Where a name is known. A variable may have brought it from another folder, on the way here.
template <class Thing>
Place SvgWriter::scope_of(const Names<Thing>& names, std::string_view name, const Place& place) const {
    if (names.find(name, place)) return place;
    for (auto asker = askers_.rbegin(); asker != askers_.rend(); ++asker) {
        if (names.find(name, **asker)) return **asker;
    }
    return place;
}

std::string SvgWriter::reference(const std::string& name, const Place& place) {
    return define(library_.parts.get(name, scope_of(library_.parts, name, place)));
}

std::string SvgWriter::expand(const Element& element, std::string_view key, std::string_view text) const {
    // The seed depends on the element, the copy and the attribute. Expanding the same text again
    // therefore repeats its `rand` numbers, while the x and y of one element start from different
    // seeds.
    return variables_.expand(text, element.place, stirred(stirred(element.seed, repetition_), key));
}

}  // namespace vyx::bake
