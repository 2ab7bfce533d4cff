#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vyx {

/// Sections of keys with text values. Any section, key and value survives a round trip through `serialise`.
class IniFile {
public:
    /// Replaces the contents. Lines that make no sense are skipped.
    void parse(std::string_view text);
    std::string serialise() const;

    bool has(std::string_view section) const;
    bool has(std::string_view section, std::string_view key) const;
    std::string text(std::string_view section, std::string_view key, std::string_view otherwise = {}) const;
    /// `otherwise` when the key is missing or is no finite number.
    double real(std::string_view section, std::string_view key, double otherwise = 0) const;
    /// The real value, rounded.
    int whole(std::string_view section, std::string_view key, int otherwise = 0) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    void set(std::string_view section, std::string_view key, double value);
    void erase(std::string_view section);
    void erase(std::string_view section, std::string_view key);

    /// Called after each `set` or `erase` that changed something.
    std::function<void()> on_change;

private:
    using Section = std::map<std::string, std::string, std::less<>>;

    const std::string* find(std::string_view section, std::string_view key) const;
    void changed() const;

    std::map<std::string, Section, std::less<>> sections_;
};

}  // namespace vyx
