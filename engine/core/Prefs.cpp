// Index of this file:
//   values            the stored types and their comparison
//   checkpointer      the write-ahead log folded back on a thread of its own
//   store             open, check, load, restore the last good copy, write, backup, close
//   Prefs             the public calls over the one store

#include "engine/core/Prefs.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <limits>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SqliteMemory.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {

// Before SQLite's first use in the process: a write repeated every second then reuses its
// working memory instead of taking it from the heap (see SqliteMemory).
[[maybe_unused]] const bool sqliteMemory = SqliteMemory::Install();

// ---- values ----

// Stored in the type column; the order of the variant below.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };
using Value = std::variant<int, float, std::string>;

enum class OpenResult { Ok, Corrupt, Failed };

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    // Bitwise for floats: NaN must still count as set, -0 must still overwrite 0.
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// ---- checkpointer ----

// Folds the write-ahead log back into the database on a thread of its own, through its own
// connection. A checkpoint ends in two fsyncs (~10 ms here); run by the writer, as SQLite does
// by default, that lands on the main thread every thousand writes as a dropped frame.
class Checkpointer {
public:
    ~Checkpointer() { Stop(); }

    void Request(const std::string& path) {
        {
            std::lock_guard lock(mutex_);
            requested_ = true;
        }
        if (!thread_.joinable()) {
            path_ = path;
            stop_ = false;
            thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        requested_ = false;
    }

private:
    void Run() {
        sqlite3* db = nullptr;
        // A connection finds the log only once it has read the file.
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || requested_; });
            if (stop_) break;
            requested_ = false;
            lock.unlock();
            // Passive: copies what no reader needs and never blocks the writer.
            if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        lock.unlock();
        sqlite3_close(db);
    }

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stop_ = false;
    std::string path_;
};

// Log frames (pages) after which a checkpoint is started; SQLite's own default.
constexpr int kCheckpointFrames = 1000;

// ---- store ----

class Store {
public:
    ~Store() { Close(); }

    // Opens the store of the current data folder if it is not the one open.
    void EnsureOpen() {
        const std::string& dir = Application::persistentDataPath();
        if (opened_ && dir == dir_) return;
        Close();
        values_.clear();
        unsaved_.clear();
        clearPending_ = false;
        opened_ = true;
        dir_ = dir;
        Open(dir + "/" + Prefs::kFileName);
    }

    // The next use opens the file again and reloads it.
    void Close() {
        CloseDb();
        opened_ = false;
    }

    void Reset() {
        Close();
        values_.clear();
        unsaved_.clear();
        clearPending_ = false;
        writeFailing_ = false;
        dir_.clear();
    }

    const Value* Find(const std::string& key) {
        EnsureOpen();
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    void Set(const std::string& key, Value value) {
        EnsureOpen();
        auto it = values_.find(key);
        // Game code sets the same value every frame; that need not touch the disk.
        if (it != values_.end() && SameValue(it->second, value) && (unsaved_.empty() || !unsaved_.count(key)))
            return;
        if (it == values_.end())
            it = values_.emplace(key, std::move(value)).first;
        else
            it->second = std::move(value);
        if (!db_) return;
        if (!WriteValue(key, it->second))
            unsaved_.insert(key);
        else if (!unsaved_.empty())
            unsaved_.erase(key);
    }

    void Delete(const std::string& key) {
        EnsureOpen();
        if (values_.erase(key) == 0 && !unsaved_.count(key)) return;
        if (!db_) return;
        if (WriteDelete(key))
            unsaved_.erase(key);
        else
            unsaved_.insert(key);
    }

    void DeleteAll() {
        EnsureOpen();
        values_.clear();
        unsaved_.clear();
        if (db_) clearPending_ = !WriteClear();
    }

    void Save() {
        EnsureOpen();
        if (!db_) return;
        if (clearPending_) {
            if (!WriteClear()) return;
            clearPending_ = false;
            // What was set after the failed clear must be written again on top of it.
            for (const auto& [key, value] : values_) unsaved_.insert(key);
        }
        for (auto it = unsaved_.begin(); it != unsaved_.end();) {
            auto v = values_.find(*it);
            bool ok = v != values_.end() ? WriteValue(*it, v->second) : WriteDelete(*it);
            it = ok ? unsaved_.erase(it) : std::next(it);
        }
        // Folds the log into the main file at a moment the caller chose (e.g. on pause).
        checkpointer_.Request(path_);
    }

    bool IsPersistent() {
        EnsureOpen();
        return db_ != nullptr;
    }

    bool Backup() {
        EnsureOpen();
        if (!db_) return false;
        const std::string copy = path_ + Prefs::kBackupSuffix;
        const std::string temp = copy + ".tmp";
        std::remove(temp.c_str());
        sqlite3* out = nullptr;
        bool ok = sqlite3_open_v2(temp.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                  nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_backup* backup = sqlite3_backup_init(out, "main", db_, "main");
            ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
        }
        std::string error = out ? sqlite3_errmsg(out) : "cannot create the copy";
        // The copy keeps the source's WAL mode; closing it folds its own log in.
        ok = sqlite3_close(out) == SQLITE_OK && ok;
        ok = ok && std::rename(temp.c_str(), copy.c_str()) == 0;
        if (!ok) {
            std::remove(temp.c_str());
            std::remove((temp + "-wal").c_str());
            std::remove((temp + "-shm").c_str());
            Log::Warning("Prefs: cannot write the last good copy {} ({})", copy, error);
        }
        return ok;
    }

private:
    void Open(const std::string& path) {
        std::string error;
        OpenResult r = TryOpen(path, error);
        if (r == OpenResult::Corrupt) {
            MoveAside(path);
            std::string copy = path + Prefs::kBackupSuffix;
            std::string copyError;
            if (RestoreCopy(copy, path) && (r = TryOpen(path, copyError)) == OpenResult::Ok) {
                Log::Warning("Prefs: {} is damaged ({}); moved aside, restored {} entries from the last good copy {}",
                             path, error, values_.size(), copy);
            } else {
                if (r == OpenResult::Corrupt) DropFile(path);  // the copy was no better
                Log::Warning("Prefs: {} is damaged ({}); moved aside, no sound last good copy, starting empty", path,
                             error);
                r = TryOpen(path, error);
            }
        }
        if (r != OpenResult::Ok) {
            Log::Warning("Prefs: cannot open {} ({}); preferences are kept in memory for this run", path, error);
            CloseDb();
            values_.clear();
        }
    }

    void CloseDb() {
        // The checkpointer goes first: closing the last connection checkpoints and removes the log.
        checkpointer_.Stop();
        for (sqlite3_stmt** s : {&upsert_, &remove_, &clear_}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db_) {
            // The last connection folds the log into the file and removes it together with -shm.
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            if (sqlite3_close(db_) != SQLITE_OK) Log::Warning("Prefs: closing {} failed ({})", path_, sqlite3_errmsg(db_));
        }
        db_ = nullptr;
    }

    static int OnCommit(void* self, sqlite3* db, const char*, int frames) {
        auto* store = static_cast<Store*>(self);
        if (frames >= kCheckpointFrames) store->checkpointer_.Request(store->path_);
        // Should the checkpointer fall behind (or not open), the log must still stay bounded.
        if (frames >= 4 * kCheckpointFrames)
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }

    static bool IsCorruption(int rc) {
        int primary = rc & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    }

    OpenResult Fail(int rc, std::string& error) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        OpenResult r = IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
        CloseDb();
        values_.clear();
        return r;
    }

    OpenResult TryOpen(const std::string& path, std::string& error) {
        int rc = sqlite3_open_v2(path.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, error);
        sqlite3_extended_result_codes(db_, 1);
        // Another instance of the app may hold the write lock for a moment.
        sqlite3_busy_timeout(db_, 250);
        path_ = path;

        // Read before anything is written, so a file that is not ours is moved aside unchanged.
        if (OpenResult r = QuickCheck(error); r != OpenResult::Ok) return r;
        if (OpenResult r = CheckShape(error); r != OpenResult::Ok) return r;

        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        std::string mode = (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                               ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                               : "";
        sqlite3_finalize(stmt);
        if (rc != SQLITE_ROW) return Fail(rc, error);
        if (mode != "wal") {
            error = "journal mode " + mode + " in place of wal";
            CloseDb();
            return OpenResult::Failed;
        }
        // WAL + NORMAL: a commit is safe once written to the log, which survives a crash of the
        // app; only a power cut can lose the last commits. No fsync per write.
        rc = sqlite3_exec(db_,
                          "PRAGMA synchronous=NORMAL;"
                          "CREATE TABLE IF NOT EXISTS prefs("
                          "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, error);

        const unsigned flags = SQLITE_PREPARE_PERSISTENT;
        rc = sqlite3_prepare_v3(db_,
                                "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                                -1, flags, &upsert_, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, flags, &remove_, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, flags, &clear_, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, error);
        // Checkpoints move to the checkpointer thread, see OnCommit.
        rc = sqlite3_exec(db_, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, error);
        sqlite3_wal_hook(db_, &Store::OnCommit, this);
        return Load(error);
    }

    // The first read of the file: a non-database fails here, damaged pages show in the answer.
    OpenResult QuickCheck(std::string& error) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW) {
            sqlite3_finalize(stmt);
            return Fail(rc, error);
        }
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        std::string answer = text ? reinterpret_cast<const char*>(text) : "";
        sqlite3_finalize(stmt);
        if (answer == "ok") return OpenResult::Ok;
        error = answer;
        CloseDb();
        return OpenResult::Corrupt;
    }

    // A table called prefs that our statements cannot read is another program's file.
    OpenResult CheckShape(std::string& error) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema WHERE name = 'prefs'", -1, &stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc == SQLITE_DONE) return OpenResult::Ok;  // a new file
        if (rc != SQLITE_ROW) return Fail(rc, error);
        rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs WHERE 0", -1, &stmt, nullptr);
        sqlite3_finalize(stmt);
        if (rc == SQLITE_OK) return OpenResult::Ok;
        error = sqlite3_errmsg(db_);
        CloseDb();
        return OpenResult::Corrupt;
    }

    OpenResult Load(std::string& error) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, error);
        int skipped = 0;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const char* k = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
            int type = sqlite3_column_int(stmt, 1);
            int valueType = sqlite3_column_type(stmt, 2);
            if (type == kInt && valueType == SQLITE_INTEGER) {
                sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
                values_[key] = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
            } else if (type == kFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
                values_[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
            } else if (type == kFloat && valueType == SQLITE_NULL) {
                // SQLite stores a NaN as NULL.
                values_[key] = std::numeric_limits<float>::quiet_NaN();
            } else if (type == kString && (valueType == SQLITE_TEXT || valueType == SQLITE_BLOB)) {
                const char* v = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
                values_[key] = std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
            } else {
                ++skipped;
            }
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return Fail(rc, error);
        if (skipped > 0) Log::Warning("Prefs: skipped {} unreadable entries", skipped);
        return OpenResult::Ok;
    }

    // Puts the last good copy in place of the live file; false when there is none.
    static bool RestoreCopy(const std::string& copy, const std::string& path) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(copy, ec)) return false;
        std::filesystem::copy_file(copy, path, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) DropFile(path);
        return !ec;
    }

    static void DropFile(const std::string& path) {
        for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
    }

    void MoveAside(const std::string& path) {
        std::string aside = path + ".corrupt";
        if (std::rename(path.c_str(), aside.c_str()) != 0) std::remove(path.c_str());
        // The log belongs to the damaged file; left in place it would be replayed into the new one.
        std::string wal = path + "-wal";
        if (std::rename(wal.c_str(), (aside + "-wal").c_str()) != 0) std::remove(wal.c_str());
        std::remove((path + "-shm").c_str());
    }

    // Runs a prepared statement once; reports the first failure of a run of failures.
    bool Step(sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE) {
            writeFailing_ = false;
            return true;
        }
        if (!writeFailing_)
            Log::Warning("Prefs: write failed ({}); the value is kept for this run and retried on Save",
                         sqlite3_errmsg(db_));
        writeFailing_ = true;
        return false;
    }

    bool WriteValue(const std::string& key, const Value& value) {
        if (!db_) return false;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
        } else {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        return Step(upsert_);
    }

    bool WriteDelete(const std::string& key) {
        if (!db_) return false;
        sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Step(remove_);
    }

    bool WriteClear() { return db_ && Step(clear_); }

    sqlite3* db_ = nullptr;
    std::string path_;
    Checkpointer checkpointer_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    bool opened_ = false;
    std::string dir_;
    std::unordered_map<std::string, Value> values_;
    // Keys whose last write or delete did not reach the disk; Save retries them.
    std::unordered_set<std::string> unsaved_;
    bool clearPending_ = false;
    bool writeFailing_ = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

StaticReset resetPrefs([] { TheStore().Reset(); });

}  // namespace

void Prefs::SetInt(const std::string& key, int value) { TheStore().Set(key, value); }

// ---- Prefs ----

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const Value* v = TheStore().Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

void Prefs::SetFloat(const std::string& key, float value) { TheStore().Set(key, value); }

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const Value* v = TheStore().Find(key);
    if (!v) return defaultValue;
    if (const float* f = std::get_if<float>(v)) return *f;
    if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) { TheStore().Set(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Value* v = TheStore().Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : defaultValue;
}

bool Prefs::HasKey(const std::string& key) { return TheStore().Find(key) != nullptr; }
void Prefs::DeleteKey(const std::string& key) { TheStore().Delete(key); }
void Prefs::DeleteAll() { TheStore().DeleteAll(); }
void Prefs::Save() { TheStore().Save(); }
bool Prefs::Backup() { return TheStore().Backup(); }
void Prefs::Close() { TheStore().Close(); }

void Prefs::Reopen() {
    TheStore().Reset();
    TheStore().EnsureOpen();
}

bool Prefs::IsPersistent() { return TheStore().IsPersistent(); }

}  // namespace engine
