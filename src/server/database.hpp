#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace vyx::server {

/// Statement text. It can only be a literal, so nothing from outside ever becomes SQL.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

struct Blob {
    std::string_view bytes;
};

/// The server's one store, usable from any thread. Each statement is a transaction of its own, and is on disk
/// when the call returns. Failures throw `std::runtime_error`.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::string_view, std::int64_t, double, Blob>>;
    using Row = std::vector<std::string>;

    /// Creates the folder and the tables if they are missing.
    explicit Database(const std::filesystem::path& folder);

    std::vector<Row> run(Sql sql, Parameters parameters = {});

    /// The first column of the first row.
    std::optional<std::string> value(Sql sql, Parameters parameters = {});

private:
    void check(int status) const;

    std::mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace vyx::server
