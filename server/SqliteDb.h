#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace reward_server {

// A thin SQLite connection: statements are always prepared with bound parameters, never built
// from outside text. A statement is prepared once per connection and kept; it is reset (its
// read finished) when its Statement goes. Errors are return values; lastError() keeps the text
// of the latest one. One thread at a time.
class SqliteDb {
public:
    class Statement {
    public:
        Statement(SqliteDb& db, sqlite3_stmt* stmt, bool* inUse) : db_(&db), stmt_(stmt), inUse_(inUse) {}
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&&) = delete;
        Statement(const Statement&) = delete;
        ~Statement();

        bool ok() const { return stmt_ != nullptr && !failed_; }
        // One step: true while a row is ready; false when done or failed (see failed()).
        bool Step();
        // Steps to the end; true when nothing failed.
        bool Run();
        bool failed() const { return failed_ || stmt_ == nullptr; }
        // Ends the statement's read now (as its destruction does).
        void Finish();

        int64_t Int(int col) const;
        double Real(int col) const;
        std::string Text(int col) const;

        void Bind(int index, int64_t value);
        void Bind(int index, int value) { Bind(index, static_cast<int64_t>(value)); }
        void Bind(int index, double value);
        void Bind(int index, std::string_view value);
        void Bind(int index, const std::string& value) { Bind(index, std::string_view(value)); }
        void Bind(int index, const char* value) { Bind(index, std::string_view(value)); }

    private:
        SqliteDb* db_;
        sqlite3_stmt* stmt_;
        bool* inUse_;  // the kept statement's flag; null for a statement of its own
        bool failed_ = false;
    };

    // readOnly: a connection that reads beside the writer (WAL).
    static std::unique_ptr<SqliteDb> Open(const std::string& path, std::string& error, bool readOnly = false);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Runs fixed SQL text (schema, pragmas; several statements); never outside input.
    bool Exec(const char* sql);

    template <class... Args>
    Statement Query(const char* sql, const Args&... args) {
        Statement st = Prepare(sql);
        int index = 1;
        (st.Bind(index++, args), ...);
        (void)index;
        return st;
    }

    // Inside an open transaction (not in autocommit).
    bool InTransaction() const;
    int64_t LastInsertId() const;
    int Changes() const;
    const std::string& lastError() const { return lastError_; }

private:
    struct Kept {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };

    explicit SqliteDb(sqlite3* db) : db_(db) {}
    Statement Prepare(const char* sql);
    void NoteError();

    sqlite3* db_;
    std::unordered_map<std::string, Kept> kept_;
    std::string lastError_;
};

}  // namespace reward_server
