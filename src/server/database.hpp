#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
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

    static constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();

    /// Creates the folder and the tables if they are missing, and brings an older database's tables up to
    /// date. Past `capacity` bytes, the database takes nothing new.
    explicit Database(const std::filesystem::path& folder, std::int64_t capacity = unlimited);

    std::vector<Row> run(Sql sql, Parameters parameters = {});

    /// Runs a statement that stores something new, unless the database already holds `capacity` bytes:
    /// then it changes nothing and returns nothing.
    std::optional<std::vector<Row>> run_if_room(Sql sql, Parameters parameters = {});

    /// The first column of the first row.
    std::optional<std::string> value(Sql sql, Parameters parameters = {});

    /// What the last statement cost: the steps of SQLite's machine that it took, which grow with the rows it
    /// reads.
    std::int64_t steps_of_last_statement();

private:
    std::vector<Row> run_locked(Sql sql, Parameters parameters);
    void check(int status) const;

    std::int64_t capacity_;
    std::mutex mutex_;
    std::int64_t steps_of_last_statement_ = 0;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace vyx::server
