#include "server/database.hpp"

#include <algorithm>
#include <stdexcept>

#include <sqlite3.h>

namespace vyx::server {
namespace {

constexpr int busy_timeout_ms = 5000;

constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;

    CREATE TABLE IF NOT EXISTS accounts (
        name TEXT PRIMARY KEY,
        password_hash TEXT NOT NULL,
        profile TEXT,
        minutes_played TEXT NOT NULL DEFAULT '0');

    CREATE TABLE IF NOT EXISTS scores (
        map TEXT NOT NULL,
        name TEXT NOT NULL,
        score REAL NOT NULL,
        PRIMARY KEY (map, name));
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (map, score DESC);

    CREATE TABLE IF NOT EXISTS bulletin (
        topic TEXT PRIMARY KEY,
        text TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS codes (
        code_hash BLOB PRIMARY KEY,
        points INTEGER NOT NULL,
        redeemed_by TEXT);

    CREATE TABLE IF NOT EXISTS maps (
        name TEXT NOT NULL UNIQUE,
        owner TEXT NOT NULL,
        description TEXT NOT NULL,
        icon BLOB NOT NULL,
        text TEXT NOT NULL,
        folded_name TEXT NOT NULL DEFAULT '',
        bytes INTEGER NOT NULL DEFAULT 0);

    CREATE TABLE IF NOT EXISTS votes (
        map TEXT NOT NULL,
        voter TEXT NOT NULL,
        up INTEGER NOT NULL,
        PRIMARY KEY (map, voter));

    CREATE TABLE IF NOT EXISTS profile_ids (id INTEGER PRIMARY KEY);

    CREATE TABLE IF NOT EXISTS tallies_whole (
        only INTEGER PRIMARY KEY CHECK (only = 1),
        whole INTEGER NOT NULL);
)";

/// Maps were first kept without the name that tells them apart, and without their size. Whoever reads the
/// maps fills in the names (`SharedMaps`).
constexpr const char* maps_with_folded_names = R"(
    BEGIN;
    ALTER TABLE maps ADD COLUMN folded_name TEXT NOT NULL DEFAULT '';
    ALTER TABLE maps ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
    UPDATE maps SET bytes = length(CAST(text AS BLOB)) + length(icon) + length(CAST(description AS BLOB));
    COMMIT;
)";

/// An account's share is counted from the index alone: the size stands behind the map's text on disk.
constexpr const char* later_indexes = R"(
    DROP INDEX IF EXISTS maps_by_owner;
    CREATE INDEX IF NOT EXISTS maps_of_owner ON maps (owner, name, bytes);
    CREATE INDEX IF NOT EXISTS maps_by_folded_name ON maps (folded_name);
)";

/// Each map's votes, counted as they come, so that the community list need not count them. An account's last
/// vote on a map is the one that counts, so a changed vote moves its tally from one side to the other.
///
/// Older servers vote by replacing the voter's row, which removes the old vote unseen and turns the tally's
/// `INSERT OR IGNORE` into a replacement too, so that the map's tally starts again from that one vote. Such a
/// write also replaces the mark that the tallies are whole with one that says they are not, while this
/// server's own writes leave it be. Whenever the tallies are not marked whole, as after such a server or
/// before there were any, they are counted afresh from the votes, all in one transaction.
constexpr const char* tallies_counted_afresh = R"(
    BEGIN;
    DROP TRIGGER IF EXISTS vote_tallied;
    DROP TRIGGER IF EXISTS vote_changed;
    DROP TRIGGER IF EXISTS vote_withdrawn;
    DROP TABLE IF EXISTS tallies;
    CREATE TABLE tallies (
        map TEXT PRIMARY KEY,
        ups INTEGER NOT NULL,
        downs INTEGER NOT NULL);
    INSERT INTO tallies SELECT map, sum(up), sum(1 - up) FROM votes GROUP BY map;
    CREATE INDEX tallies_by_lead ON tallies (ups - downs DESC, map) WHERE ups > downs;

    CREATE TRIGGER vote_tallied AFTER INSERT ON votes BEGIN
        INSERT OR IGNORE INTO tallies VALUES (new.map, 0, 0);
        UPDATE tallies SET ups = ups + new.up, downs = downs + 1 - new.up WHERE map = new.map;
        INSERT OR IGNORE INTO tallies_whole VALUES (1, 0);
    END;
    CREATE TRIGGER vote_changed AFTER UPDATE OF up ON votes BEGIN
        UPDATE tallies SET ups = ups - old.up + new.up, downs = downs + old.up - new.up WHERE map = new.map;
    END;
    CREATE TRIGGER vote_withdrawn AFTER DELETE ON votes BEGIN
        UPDATE tallies SET ups = ups - old.up, downs = downs - 1 + old.up WHERE map = old.map;
    END;
    INSERT OR REPLACE INTO tallies_whole VALUES (1, 1);
    COMMIT;
)";

constexpr Sql bytes_in_use = R"(
    SELECT (page_count - freelist_count) * page_size
    FROM pragma_page_count(), pragma_freelist_count(), pragma_page_size())";

struct Binder {
    sqlite3_stmt* statement;
    int index;

    /// A null pointer would be stored as NULL, not as an empty value.
    static const char* start(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, index, start(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Blob blob) const {
        return sqlite3_bind_blob64(statement, index, start(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }
};

Database::Row current_row(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & cell : row) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        if (bytes) cell.assign(bytes, sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& folder, std::int64_t capacity, DailyShares::Limits shares)
    : capacity_(capacity), shares_(shares), connection_(nullptr, sqlite3_close) {
    std::filesystem::create_directories(folder);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open((folder / "vyx.db").c_str(), &opened);
    connection_.reset(opened);
    check(status);
    check(sqlite3_busy_timeout(opened, busy_timeout_ms));
    check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
    if (value("SELECT count(*) FROM pragma_table_info('maps') WHERE name = 'folded_name'") == "0")
        check(sqlite3_exec(opened, maps_with_folded_names, nullptr, nullptr, nullptr));
    check(sqlite3_exec(opened, later_indexes, nullptr, nullptr, nullptr));
    if (value("SELECT EXISTS (SELECT 1 FROM tallies_whole WHERE whole = 1) AND "
              "EXISTS (SELECT 1 FROM sqlite_schema WHERE name = 'tallies')") == "0")
        check(sqlite3_exec(opened, tallies_counted_afresh, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::run(Sql sql, Parameters parameters) {
    const std::scoped_lock lock(mutex_);
    return run_locked(sql, parameters);
}

std::optional<std::vector<Database::Row>> Database::run_if_room(const std::string& client, Sql sql,
                                                                Parameters parameters,
                                                                std::int64_t promised) {
    const std::scoped_lock lock(mutex_);
    if (!shares_.have_room(client)) return std::nullopt;
    // What the statement adds is known only once it has run, so it runs in a transaction of its own that is
    // undone if the shares do not hold it.
    run_locked("BEGIN IMMEDIATE", {});
    try {
        const std::int64_t before = bytes_in_use_locked();
        std::optional<std::vector<Row>> rows;
        std::int64_t added = 0;
        if (before < capacity_) {
            rows = run_locked(sql, parameters);
            added =
                std::max<std::int64_t>(bytes_in_use_locked() - before, 0) + (rows->empty() ? 0 : promised);
        }
        if (!rows || !shares_.hold(client, added)) {
            run_locked("ROLLBACK", {});
            return std::nullopt;
        }
        run_locked("COMMIT", {});
        shares_.count(client, added);
        return rows;
    } catch (const std::runtime_error&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Database::Row> Database::run_counted(const std::string& client, Sql sql, Parameters parameters) {
    const std::scoped_lock lock(mutex_);
    return run_counted_locked(client, sql, parameters);
}

std::vector<Database::Row> Database::run_counted_locked(const std::string& client, Sql sql,
                                                        Parameters parameters) {
    const std::int64_t before = bytes_in_use_locked();
    std::vector<Row> rows = run_locked(sql, parameters);
    shares_.count(client, bytes_in_use_locked() - before);
    return rows;
}

std::int64_t Database::bytes_in_use_locked() {
    return std::stoll(run_locked(bytes_in_use, {}).front().front());
}

std::vector<Database::Row> Database::run_locked(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    for (int index = 1; const auto& parameter : parameters)
        check(std::visit(Binder{statement, index++}, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(current_row(statement));
    check(status);
    steps_of_last_statement_ = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0);
    return rows;
}

std::int64_t Database::steps_of_last_statement() {
    const std::scoped_lock lock(mutex_);
    return steps_of_last_statement_;
}

std::optional<std::string> Database::value(Sql sql, Parameters parameters) {
    std::vector<Row> rows = run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace vyx::server
