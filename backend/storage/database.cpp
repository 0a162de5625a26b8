/*
 * Lets threads take turns on one SQLite connection. A `Transaction` holds the mutex from its
 * construction until after its destructor has rolled back whatever was not committed. Its `Run`
 * fetches a cached statement, binds the values and collects the rows, and SQLite errors on that
 * path become exceptions through `Fail`. Commits set a shared flag, and one sync clears it for all
 * of them.
 */
#include "backend/storage/database.h"

#include <cstring>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Backend {

Database::Database(const std::filesystem::path& file) : _file(file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Taken over before the check, since a failed open usually still yields a connection, which
    // `Fail` reads and which must be closed.
    _connection.reset(connection);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, 2000);  // someone may be looking in with the sqlite3 shell
    if (sqlite3_exec(connection, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) {
        Fail();
    }
}

void Database::Sync() {
    const std::lock_guard lock(_mutex);
    SyncUnderLock();
}

// Syncing the write-ahead log after a commit is what "synchronous = FULL" adds to "NORMAL".
void Database::SyncUnderLock() {
    if (!_hasUnsyncedCommits) return;
    sqlite3_file* log = nullptr;
    sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (!log || !log->pMethods || log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("Cannot write {} to the disk: check the disk", _file.string()));
    }
    // Reached only on success, so after a failure the next sync tries again.
    _hasUnsyncedCommits = false;
}

void Database::Release::operator()(sqlite3* connection) const {
    // The statements are finalized by then, because `_statements` is declared after `_connection`;
    // sqlite3_close refuses while any remain.
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Database::Fail() const {
    sqlite3* const connection = _connection.get();
    std::string reason = sqlite3_errmsg(connection);
    // SQLite says "disk I/O error" for a full disk too, so the system's own reason is added.
    switch (sqlite3_errcode(connection) & 0xff) {
        // The mask leaves the primary code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10,
        // SQLITE_IOERR.
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
            if (const int error = sqlite3_system_errno(connection)) reason += " (" + std::string(strerror(error)) + ")";
    }
    throw std::runtime_error(fmt::format("Cannot use {}: {}", _file.string(), reason));
}

Transaction::Transaction(Database& database) : _database(database), _lock(database._mutex) {
    // Takes the write lock at once, so no other process can write between this transaction's reads
    // and its writes.
    Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* const connection = _database._connection.get();
    // Autocommit is on again after a commit, or after an error that made SQLite roll back by
    // itself.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    CommitWithoutSync();
    _database.SyncUnderLock();
}

void Transaction::CommitWithoutSync() {
    Run("COMMIT");
    _database._hasUnsyncedCommits = true;
}

sqlite3_stmt* Transaction::Prepare(Sql sql) {
    // Keyed by the literal's address, not its text: equal texts at two addresses are merely
    // prepared twice.
    auto& statement = _database._statements[sql.text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(_database._connection.get(), sql.text, -1, &prepared, nullptr)) _database.Fail();
        statement.reset(prepared);
    }
    return statement.get();
}

void Transaction::Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLite copies the text, because the binding stays on the cached statement after `Run`
    // returns.
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT)) {
        _database.Fail();
    }
}

void Transaction::Bind(sqlite3_stmt* statement, int index, int64_t number) {
    if (sqlite3_bind_int64(statement, index, number)) _database.Fail();
}

std::vector<Transaction::Row> Transaction::Finish(sqlite3_stmt* statement) {
    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // NULL becomes an empty string. The text is fetched before its size, since fetching
            // may convert the value.
            row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
        }
    }
    if (sqlite3_reset(statement)) _database.Fail();  // reports what stopped the stepping
    return rows;
}

}  // namespace Backend
