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

#include "server/daily_shares.hpp"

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
    /// Room for some ten thousand shared maps of the usual size, and as many accounts, on any machine that
    /// hosts a server at all.
    static constexpr std::int64_t default_capacity = 4096 * DailyShares::mebibyte;

    /// Creates the folder and the tables if they are missing, and brings an older database's tables up to
    /// date. Past `capacity` bytes, the database takes nothing new; nor what would take a client or its
    /// network past its day's share.
    explicit Database(const std::filesystem::path& folder, std::int64_t capacity = unlimited,
                      DailyShares::Limits shares = DailyShares::default_limits);

    std::vector<Row> run(Sql sql, Parameters parameters = {});

    /// Runs a statement that stores something new for the client, unless the database already holds
    /// `capacity` bytes or what the statement adds would take the client or its network past its day's
    /// share: then it changes nothing and returns nothing. What it adds counts against the shares, and so do
    /// `promised` bytes more if it returns a row: room that what it stored may later take without asking.
    std::optional<std::vector<Row>> run_if_room(const std::string& client, Sql sql,
                                                Parameters parameters = {}, std::int64_t promised = 0);

    /// Runs a statement that replaces something of the client's, whatever is stored. What it adds counts
    /// against the client's share all the same.
    std::vector<Row> run_counted(const std::string& client, Sql sql, Parameters parameters = {});

    /// The first column of the first row.
    std::optional<std::string> value(Sql sql, Parameters parameters = {});

    /// What the last statement cost: the steps of SQLite's machine that it took, which grow with the rows it
    /// reads.
    std::int64_t steps_of_last_statement();

private:
    std::vector<Row> run_locked(Sql sql, Parameters parameters);
    std::vector<Row> run_counted_locked(const std::string& client, Sql sql, Parameters parameters);
    std::int64_t bytes_in_use_locked();
    void check(int status) const;

    std::int64_t capacity_;
    std::mutex mutex_;
    DailyShares shares_;
    std::int64_t steps_of_last_statement_ = 0;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace vyx::server
