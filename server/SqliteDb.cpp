/*
 * Runs SQL through prepared statements that go back to a per-connection cache when they finish.
 * Query prepares the text and binds its arguments, Step yields the rows, and Finish either resets
 * the cached statement or finalizes a private one. The connection is opened without SQLite's own
 * mutex, so it and its statements need one thread at a time, and a Statement must end before its
 * connection does.
 */
#include "server/SqliteDb.h"

#include <sqlite3.h>

namespace reward_server {

SqliteDb::Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), inUse_(other.inUse_), failed_(other.failed_) {
    // The emptied source then has nothing to finish, so the statement is released once, by its new
    // owner.
    other.stmt_ = nullptr;
    other.inUse_ = nullptr;
}

SqliteDb::Statement::~Statement() { Finish(); }

void SqliteDb::Statement::Finish() {
    if (!stmt_) return;
    if (inUse_) {
        // A kept statement left stepping would hold its read open and stop the WAL's checkpoints.
        sqlite3_reset(stmt_);
        // A reset keeps bound values; clearing them stops the next use of this text from
        // inheriting them.
        sqlite3_clear_bindings(stmt_);
        *inUse_ = false;
    } else {
        sqlite3_finalize(stmt_);
    }
    // Makes a second Finish, such as the destructor's after an explicit call, do nothing.
    stmt_ = nullptr;
    inUse_ = nullptr;
}

bool SqliteDb::Statement::Step() {
    if (failed()) return false;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        db_->NoteError();
    }
    return false;
}

bool SqliteDb::Statement::Run() {
    while (Step()) {
    }
    return !failed();
}

int64_t SqliteDb::Statement::Int(int col) const { return stmt_ ? sqlite3_column_int64(stmt_, col) : 0; }

double SqliteDb::Statement::Real(int col) const { return stmt_ ? sqlite3_column_double(stmt_, col) : 0.0; }

std::string SqliteDb::Statement::Text(int col) const {
    if (!stmt_) return {};
    // The text is fetched before its size, because the fetch may convert the value and the size is
    // that of the converted form.
    const unsigned char* text = sqlite3_column_text(stmt_, col);
    int size = sqlite3_column_bytes(stmt_, col);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

void SqliteDb::Statement::Bind(int index, int64_t value) {
    if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
}

void SqliteDb::Statement::Bind(int index, double value) {
    if (stmt_ && sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) failed_ = true;
}

void SqliteDb::Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, as the view may not outlive this call.
    if (stmt_ && sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
                     SQLITE_OK)
        failed_ = true;
}

std::unique_ptr<SqliteDb> SqliteDb::Open(const std::string& path, std::string& error, bool readOnly) {
    sqlite3* raw = nullptr;
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : "cannot open database";
        // A failed open can still leave a handle, which must be closed, but only after its message
        // is copied.
        if (raw) sqlite3_close(raw);
        return nullptr;
    }
    sqlite3_busy_timeout(raw, 2000);
    return std::unique_ptr<SqliteDb>(new SqliteDb(raw));
}

SqliteDb::~SqliteDb() {
    // sqlite3_close refuses to close while statements remain, so the kept ones go first.
    for (auto& [sql, kept] : kept_) sqlite3_finalize(kept.stmt);
    sqlite3_close(db_);
}

bool SqliteDb::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        lastError_ = message ? message : "sqlite error";
        sqlite3_free(message);
        return false;
    }
    return true;
}

SqliteDb::Statement SqliteDb::Prepare(const char* sql) {
    // Makes an empty entry for a new text. Entries of an unordered_map stay put when it grows, so
    // a Statement's pointer to inUse remains valid.
    Kept& kept = kept_[sql];
    // The same text asked for again while its statement still runs gets one of its own.
    if (kept.stmt && !kept.inUse) {
        kept.inUse = true;
        return Statement(*this, kept.stmt, &kept.inUse);
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, kept.stmt ? 0 : SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        NoteError();
        // Drops only the empty entry made above; a filled one has a running Statement pointing to
        // its flag.
        if (!kept.stmt) kept_.erase(sql);
        return Statement(*this, nullptr, nullptr);
    }
    if (kept.stmt) return Statement(*this, stmt, nullptr);
    kept.stmt = stmt;
    kept.inUse = true;
    return Statement(*this, stmt, &kept.inUse);
}

bool SqliteDb::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

int64_t SqliteDb::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int SqliteDb::Changes() const { return sqlite3_changes(db_); }

void SqliteDb::NoteError() { lastError_ = sqlite3_errmsg(db_); }

}  // namespace reward_server
