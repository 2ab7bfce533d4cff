#pragma once

#include <string>
#include <string_view>

namespace vyx {

/// The last words of a game: typed out in green on a dark screen, with some pieces picked out in white.
class DeathText {
public:
    DeathText() = default;
    /// A letter of `highlights` appears when the same letter of `text` does.
    DeathText(std::string_view text, std::string_view highlights) : words(text), picked(highlights) {}

    void type_letter();
    bool finished() const { return words.rest().empty(); }
    /// Nothing until player 1 has died.
    void draw_screen() const;

private:
    struct Line {
        explicit Line(std::string_view whole = {}) : text(whole) {}
        std::string_view typed() const { return std::string_view(text).substr(0, position); }
        std::string_view rest() const { return std::string_view(text).substr(position); }

        std::string text;
        std::size_t position = 0;
    };

    Line words;
    Line picked;
    int letters_typed = 0;
};

}  // namespace vyx
