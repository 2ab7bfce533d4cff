/*
 * Looks up variables and puts their values, and the results of arithmetic in braces, into text.
 * Variables::expand() makes one pass from left to right: names go through value_of() to find(),
 * and each pair of braces gets an Arithmetic of its own, whose methods consume one shared rest of
 * the text, from the loosest operators down to the tightest. Inserted values are not scanned
 * again. Unset names, unreadable arithmetic and results that are not finite throw SourceError at
 * the given place.
 */
#include "bake/pictures/variables.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/pictures/random.hpp"

namespace vyx::bake {
namespace {

std::string_view take_name(std::string_view& text) {
    const auto end =
        std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    const std::string_view name(text.begin(), end);
    text.remove_prefix(name.size());
    return name;
}

const std::string& value_of(const Variables& variables, std::string_view name, const Place& place) {
    if (const std::string* value = variables.find(name)) return *value;
    throw SourceError(place, "the variable `{}` is not set", name);
}

/// Works out the text between a pair of braces, by recursive descent.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables, const Place& place, std::uint64_t seed)
        : text_(text), rest_(text), variables_(variables), place_(place), seed_(seed) {}

    double result() {
        const double value = comparison();
        if (!trimmed(rest_).empty()) fail();
        // Only the final value is checked: `1/0` throws, but `1/(1/0)` passes as 0.
        if (!std::isfinite(value)) throw SourceError(place_, "{{{}}} gives no number", text_);
        return value;
    }

private:
    double comparison() {
        const double left = sum();
        // Longer signs are tried first, or `<` would take the start of `<=`. The answer is 1 or 0,
        // and one comparison is read per level, so `1<2<3` is left with `<3` and fails.
        if (take("<=")) return left <= sum();
        if (take(">=")) return left >= sum();
        if (take("==")) return left == sum();
        if (take("!=")) return left != sum();
        if (take("<") || take("&lt;")) return left < sum();
        if (take(">") || take("&gt;")) return left > sum();
        return left;
    }

    double sum() {
        double value = product();
        while (true) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take("*")) {
                value *= factor();
            } else if (take("/")) {
                value /= factor();
            } else if (take("%")) {
                const double period = factor();
                // The result takes the sign of the period, unlike that of std::fmod: -30 % 360
                // gives -30 - 360 * -1 = 330.
                value -= period * std::floor(value / period);
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take("-")) return -factor();
        if (take("(")) {
            const double value = comparison();
            if (!take(")")) fail();
            return value;
        }
        // The sign is optional here: `{$size}` and `{size}` read the same variable. Trying for it
        // also strips the leading spaces, which from_chars in literal() would refuse.
        take("$");
        if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front()))) return literal();
        const std::string_view name = take_name(rest_);
        if (take("(")) return call(name, arguments());
        return number_at(value_of(variables_, name, place_), place_);
    }

    double literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    std::vector<double> arguments() {
        // At least one value is read, so call() can rely on values.front(); an empty `sin()` fails
        // in literal().
        std::vector<double> values{comparison()};
        while (take(",")) values.push_back(comparison());
        if (!take(")")) fail();
        return values;
    }

    double call(std::string_view name, const std::vector<double>& values) {
        const auto is = [&](std::string_view function, std::size_t count) {
            return name == function && values.size() == count;
        };
        const double first = values.front();
        // Angles are in degrees: sin(30) is 0.5.
        if (is("sin", 1)) return std::sin(first * std::numbers::pi / 180);
        if (is("cos", 1)) return std::cos(first * std::numbers::pi / 180);
        if (is("abs", 1)) return std::abs(first);
        if (is("floor", 1)) return std::floor(first);
        if (is("sqrt", 1)) return std::sqrt(first);
        if (is("pow", 2)) return std::pow(first, values[1]);
        if (is("min", 2)) return std::min(first, values[1]);
        if (is("max", 2)) return std::max(first, values[1]);
        // When the bounds are crossed the upper one wins: clamp(5, 8, 3) is min(8, 3) = 3, where
        // std::clamp would be undefined.
        if (is("clamp", 3)) return std::min(std::max(first, values[1]), values[2]);
        if (is("mix", 3)) return std::lerp(first, values[1], values[2]);
        if (is("rand", 2)) return std::lerp(first, values[1], next_fraction());
        throw SourceError(place_, "there is no function `{}` of {} values", name, values.size());
    }

    double next_fraction() {
        const std::string* chosen = variables_.find("seed");
        // Storing the stirred seed gives a second `rand` in the same braces another seed than the
        // first. The variable `seed`, if set, varies the numbers of an otherwise unchanged
        // drawing.
        seed_ = stirred(stirred(seed_, 0), chosen ? *chosen : "");
        return fraction_of(seed_);
    }

    bool take(std::string_view token) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    [[noreturn]] void fail() const { throw SourceError(place_, "cannot read {{{}}}", text_); }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
    const Place& place_;
    std::uint64_t seed_;
};

}  // namespace

const std::string* Variables::find(std::string_view name) const {
    // Pinned values come first, and among pins of one name the earliest wins, whereas among
    // settings the latest does. The returned pointer should not be kept past the next change to
    // the variables.
    for (const Setting& setting : pinned_) {
        if (setting.key == name) return &setting.value;
    }
    for (auto setting = settings_.rbegin(); setting != settings_.rend(); ++setting) {
        if (setting->key == name) return &setting->value;
    }
    return nullptr;
}

std::string Variables::expand(std::string_view text, const Place& place, std::uint64_t seed) const {
    std::string result;
    while (true) {
        const auto sign =
            std::ranges::find_if(text, [](char letter) { return letter == '$' || letter == '{'; });
        result.append(text.begin(), sign);
        if (sign == text.end()) return result;
        const bool is_variable = *sign == '$';
        text = {sign + 1, text.end()};
        if (is_variable) {
            // A dollar sign before anything but a letter is just that, as in a price.
            const bool named = !text.empty() && std::isalpha(static_cast<unsigned char>(text.front()));
            result += named ? value_of(*this, take_name(text), place) : "$";
            continue;
        }
        const auto end = text.find('}');
        if (end == text.npos) throw SourceError(place, "a {{ is never closed");
        // Each pair of braces gets its own seed, so two `{rand(0,9)}` in one text are drawn
        // separately.
        seed = stirred(seed, 1);
        const double value = Arithmetic(text.substr(0, end), *this, place, seed).result();
        // Results are rounded to four decimals: `{1/3}` becomes 0.3333.
        result += fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0);  // Adding zero turns -0 into 0.
        text.remove_prefix(end + 1);
    }
}

}  // namespace vyx::bake
