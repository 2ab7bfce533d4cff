#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/words.hpp"

namespace vyx::bake {

/// The variables in force at one point of a drawing. A later setting hides an earlier one of its name.
class Variables {
public:
    void set(std::string name, std::string value) {
        settings_.push_back({std::move(name), std::move(value)});
    }

    /// Sets a variable so that no later setting hides it.
    void pin(std::string name, std::string value) { pinned_.push_back({std::move(name), std::move(value)}); }

    const std::string* find(std::string_view name) const;

    /// Replaces every `$name` and `{arithmetic}`. The seed decides what `rand` gives.
    std::string expand(std::string_view text, const Place& place, std::uint64_t seed) const;

    /// Forgets, when it ends, whatever was set while it lived.
    class Scope {
    public:
        explicit Scope(Variables& variables) : settings_(variables.settings_), size_(settings_.size()) {}
        Scope(const Scope&) = delete;
        ~Scope() { settings_.resize(size_); }

    private:
        std::vector<Setting>& settings_;
        std::size_t size_;
    };

private:
    std::vector<Setting> pinned_;
    std::vector<Setting> settings_;
};

}  // namespace vyx::bake
