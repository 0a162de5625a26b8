#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

/// One SQLite file in WAL mode, shared by all threads. It is read and written through a `Transaction`.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Puts every commit so far on the disk.
    void Sync();

private:
    friend class Transaction;

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void SyncUnderLock();
    [[noreturn]] void Fail() const;

    std::filesystem::path _file;
    std::mutex _mutex;
    std::unique_ptr<sqlite3, Release> _connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> _statements;
    bool _hasUnsyncedCommits = false;
};

/// Has the database to itself. What is not committed is rolled back.
class Transaction {
public:
    /// Only a literal can be SQL, so outside input can reach the database only as a value.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };
    using Row = std::vector<std::string>;

    explicit Transaction(Database& database);
    ~Transaction();

    /// Binds texts and integers to the statement's question marks, and returns its rows with every column as text.
    template <class... Values>
    std::vector<Row> Run(Sql sql, const Values&... values) {
        [[maybe_unused]] sqlite3_stmt* const statement = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, values), ...);
        return Finish(statement);
    }

    /// The change is on the disk when this returns.
    void Commit();
    /// The change survives the death of the process, but a power cut only after `Database::Sync`, which many such
    /// commits can share.
    void CommitWithoutSync();

private:
    sqlite3_stmt* Prepare(Sql sql);
    void Bind(sqlite3_stmt* statement, int index, const std::string& text);
    void Bind(sqlite3_stmt* statement, int index, int64_t number);
    std::vector<Row> Finish(sqlite3_stmt* statement);

    Database& _database;
    std::lock_guard<std::mutex> _lock;
};

}  // namespace Backend
