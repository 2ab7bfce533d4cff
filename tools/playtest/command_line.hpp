#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "playtest/driver.hpp"

namespace vyx {

/// The words of one line of a script, taken from the left. Double quotes make one word of a text; within them
/// a backslash takes the next character as it is. Whatever does not fit throws PlayError.
class CommandLine {
public:
    explicit CommandLine(std::string_view line);

    bool done() const { return next_ == words_.size(); }
    std::string word();
    /// Takes the next word if it is this one.
    bool take(std::string_view expected);
    double real();
    int whole();
    int whole(int low, int high);
    int whole_or(int otherwise) { return done() ? otherwise : whole(); }
    Vec2 point() { return {real(), real()}; }
    bool on_or_off() { return choice<bool>({{"on", true}, {"off", false}}); }

    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> options) {
        std::string names;
        for (const auto& [name, value] : options) {
            if (take(name)) return value;
            names.append(names.empty() ? "" : ", ").append(name);
        }
        throw PlayError("expected one of: " + names);
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace vyx
