/*
 * Parses a part file by recursive descent into a tree of elements that own their strings. The
 * reader keeps a view of the text that is still unread, and each step eats from its front through
 * `advance`, which also counts lines for error messages. `element` reads a tag with its attributes
 * and calls `read_children`, which calls `element` again for nested tags. Each element also gets a
 * seed on the way down.
 */
#include "bake/pictures/markup.hpp"

#include <algorithm>
#include <cctype>

#include "bake/pictures/random.hpp"

namespace vyx::bake {
namespace {

class MarkupReader {
public:
    MarkupReader(std::string_view text, const std::string& file) : rest_(text), place_{file, 1} {}

    Element document() {
        skip_blanks();
        if (!take("<")) throw SourceError(place_, "expected <svg>");
        Element root = element(0);
        skip_blanks();
        // Only blanks, comments and declarations may follow the root element.
        if (!rest_.empty()) throw SourceError(place_, "there is more after </{}>", root.tag);
        return root;
    }

private:
    // Expects the opening `<` to be taken already. `seed` is used only if the element has no id.
    Element element(std::uint64_t seed) {
        Element result{.tag = name(), .place = place_};
        while (skip_spaces(), !rest_.starts_with('>') && !rest_.starts_with("/>")) read_attribute(result);
        const std::string* id = result.attribute("id");
        // An id alone decides the seed, so a part keeps its chance when it moves in the file or to
        // another file.
        result.seed = id ? stirred(0, *id) : seed;
        // The loop above stops only at `>` or `/>`. The short form has no children and no closing
        // tag to read.
        if (!take("/>") && take(">")) read_children(result);
        return result;
    }

    void read_attribute(Element& owner) {
        std::string key = name();
        // Both spellings become one key, so giving both on one element counts as a duplicate.
        if (key == "xlink:href") key = "href";
        if (owner.attribute(key)) throw SourceError(place_, "`{}` is given twice", key);
        skip_spaces();
        if (!take("=")) throw SourceError(place_, "expected = after `{}`", key);
        skip_spaces();
        // Remembers which quote opened the value, so that the other kind may stand inside it.
        const char* quote = take("\"") ? "\"" : take("'") ? "'" : nullptr;
        if (!quote) throw SourceError(place_, "the value of `{}` needs quotes", key);
        owner.attributes.push_back({std::move(key), std::string(through(quote))});
    }

    void read_children(Element& parent) {
        while (true) {
            // Checked here so that the error names the element left open and its line, not the end
            // of the file.
            if (rest_.find('<') == rest_.npos)
                throw SourceError(parent.place, "<{}> is never closed", parent.tag);
            const std::string_view text = through("<");
            // Text of blanks alone is dropped, but other text is kept with its blanks. Its place
            // is the line of the `<` that ends it.
            if (!trimmed(text).empty())
                parent.children.push_back({.text = std::string(text), .place = place_});
            if (take("/")) break;
            if (take("!--")) {
                through("-->");
            } else {
                // The index counts text runs too, but not comments, so adding a comment leaves the
                // seeds of later siblings unchanged.
                parent.children.push_back(element(stirred(parent.seed, parent.children.size())));
            }
        }
        // Blanks before the `>` are allowed: `</g >` closes `<g>`.
        if (const auto closed = trimmed(through(">")); closed != parent.tag) {
            throw SourceError(place_, "</{}> closes the <{}> of line {}", closed, parent.tag,
                              parent.place.line);
        }
    }

    std::string name() {
        const auto end = std::ranges::find_if_not(rest_, [](unsigned char letter) {
            return std::isalnum(letter) || letter == '-' || letter == '_' || letter == ':';
        });
        if (end == rest_.begin()) throw SourceError(place_, "expected a name at `{}`", rest_.substr(0, 12));
        return std::string(advance(end - rest_.begin()));
    }

    // When only blanks are left the search gives `npos`, which `min` turns into the rest of the
    // text.
    void skip_spaces() { advance(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

    void skip_blanks() {
        while (skip_spaces(), rest_.starts_with("<?") || rest_.starts_with("<!")) {
            through(rest_.starts_with("<!--") ? "-->" : ">");
        }
    }

    /// Moves past the next `end`, and returns what stood before it.
    std::string_view through(std::string_view end) {
        const auto length = rest_.find(end);
        if (length == rest_.npos) throw SourceError(place_, "the closing {} is missing", end);
        return advance(length + end.size()).substr(0, length);
    }

    // `start` must not be empty, or this would report false. On a mismatch nothing is eaten, so
    // callers can try one form after another.
    bool take(std::string_view start) { return rest_.starts_with(start) && !advance(start.size()).empty(); }

    // The only place that shortens `rest_`; moving past text in another way would put the line
    // numbers out.
    std::string_view advance(std::size_t length) {
        const std::string_view passed = rest_.substr(0, length);
        place_.line += static_cast<int>(std::ranges::count(passed, '\n'));
        rest_.remove_prefix(length);
        return passed;
    }

    std::string_view rest_;
    Place place_;
};

}  // namespace

const std::string* Element::attribute(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Setting::key);
    return found == attributes.end() ? nullptr : &found->value;
}

Element read_markup(std::string_view text, const std::string& file) {
    return MarkupReader(text, file).document();
}

}  // namespace vyx::bake
