/*
 * Keeps accounts, coin balances, their ledger and one-time claims in SQLite, with every method
 * built on one of two paths, Transaction or Read. A write is queued as a job; one of the waiting
 * callers runs a batch of them through RunBatch on the single writer connection, then passes the
 * turn on. A read borrows a pooled connection, or uses the writer when it runs inside a
 * transaction or the database lives in memory. A thread-local marker tells the two cases apart, so
 * methods can call each other freely within one transaction. The lambdas hand their results back
 * through captured locals.
 */
#include "server/AccountStore.h"

#include <openssl/rand.h>

#include <chrono>
#include <limits>

#include "server/AdminSetting.h"
#include "server/MoneyUnits.h"

namespace reward_server {

namespace {

// Wall-clock time, which can step backwards when the system clock is set, so ledger rows are
// ordered by op_id and not by created_ms.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// RAND_bytes reports failure as 0 or -1, so the result is compared with 1; taken as a plain truth
// value, -1 would pass for success.
bool RandomBytes(unsigned char* out, int n) { return RAND_bytes(out, n) == 1; }

// 16 random bytes become 32 lowercase hex digits, high half first: byte 0xA7 gives 10 and 7, so
// "a7". An empty string means that no random bytes were to be had, and FindOrCreate then gives up.
std::string RandomToken() {
    unsigned char bytes[16];
    if (!RandomBytes(bytes, sizeof bytes)) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 15]);
    }
    return out;
}

// The alphabet has exactly 32 characters and 256 is a multiple of 32, so the remainder favours
// none of them: byte 75 gives 75 % 32 = 11, the letter M. A longer or shorter alphabet needs a new
// modulus and would lose that evenness. Empty on failure, as with RandomToken.
std::string RandomInviteCode() {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // no look-alikes
    unsigned char bytes[8];
    if (!RandomBytes(bytes, sizeof bytes)) return {};
    std::string out;
    for (unsigned char b : bytes) out.push_back(alphabet[b % 32]);
    return out;
}

// WAL with NORMAL sync: a commit never waits on the disk, a crash loses at most the last
// commits and never corrupts. Making the schema needs no sync at all. The log is checkpointed
// every 1000 pages and cut back to its limit afterwards, so it stays bounded.
const char* kPragmas =
    "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=1000; "
    "PRAGMA journal_size_limit=4194304;";

// The writer's transaction on this thread, if any: store calls made inside it join it.
thread_local const AccountStore* t_transactionOf = nullptr;

// One transaction: a fresh database is made with one sync, not one per table.
const char* kSchema = R"sql(
BEGIN;
CREATE TABLE IF NOT EXISTS accounts(
  user_id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL UNIQUE,
  country TEXT NOT NULL,
  currency TEXT NOT NULL,
  invite_code TEXT NOT NULL UNIQUE,
  access_token TEXT NOT NULL,
  created_ms INTEGER NOT NULL,
  logins INTEGER NOT NULL DEFAULT 0,
  login_config TEXT NOT NULL DEFAULT '',
  admin TEXT NOT NULL DEFAULT '{}');
CREATE TABLE IF NOT EXISTS coins(
  user_id INTEGER NOT NULL,
  sys_code TEXT NOT NULL,
  coin INTEGER NOT NULL DEFAULT 0,
  total_add INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(user_id, sys_code));
CREATE TABLE IF NOT EXISTS ledger(
  op_id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL,
  sys_code TEXT NOT NULL,
  coin_code TEXT NOT NULL,
  backup TEXT NOT NULL,
  before_coin INTEGER NOT NULL,
  actual_coin INTEGER NOT NULL,
  operate_coin INTEGER NOT NULL,
  created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS claims(
  claim TEXT PRIMARY KEY,
  expires_s INTEGER NOT NULL);
INSERT INTO sqlite_sequence(name, seq)
  SELECT 'accounts', 100000 WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts');
COMMIT;
)sql";

// Load reads these columns by position, so a new column goes at the end or all its indexes shift.
// The trailing space lets a WHERE clause be appended directly.
const char* kSelectAccount =
    "SELECT user_id, device_id, country, currency, invite_code, access_token, created_ms, logins, admin "
    "FROM accounts ";

}  // namespace

// The parameter has been moved from by the time the body runs, so the test reads path_. An rfind
// limited to position 0 is a "starts with" test, which makes every "file:" URI count as a
// single-connection database, whether or not it names a file on disk.
AccountStore::AccountStore(std::unique_ptr<SqliteDb> db, std::string path)
    : path_(std::move(path)), writer_(std::move(db)) {
    memory_ = path_.empty() || path_ == ":memory:" || path_.rfind("file:", 0) == 0;
}

// Tests explicit ASCII ranges, so the answer does not depend on the locale. Length is counted in
// bytes: 128 pass, 129 fail. Letters outside ASCII fail because their UTF-8 bytes are 128 or more.
bool AccountStore::IsValidDeviceId(const std::string& deviceId) {
    if (deviceId.empty() || deviceId.size() > 128) return false;
    for (unsigned char c : deviceId) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '_' || c == ':' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::unique_ptr<AccountStore> AccountStore::Open(const std::string& path, std::string& error) {
    auto db = SqliteDb::Open(path, error);
    if (!db) return nullptr;
    std::unique_ptr<AccountStore> store(new AccountStore(std::move(db), path));
    if (!store->CreateSchema()) {
        // The text is fetched before the return, which destroys the store and its connection with
        // it.
        error = store->writer_->lastError();
        return nullptr;
    }
    return store;
}

bool AccountStore::CreateSchema() {
    // User ids start above 100000 (the sequence row) so they read like real ids.
    if (!writer_->Exec(kPragmas)) return false;
    // The script opens its own transaction, so a statement that fails halfway leaves it open; the
    // ROLLBACK closes it and no partial schema stays behind.
    if (!writer_->Exec(kSchema)) {
        writer_->Exec("ROLLBACK");
        return false;
    }
    // The sync level belongs to the connection and not to the database file, so it is set at each
    // open. It is raised after the schema's COMMIT because SQLite does not change it inside a
    // transaction.
    return writer_->Exec("PRAGMA synchronous=NORMAL;");
}

// Compares with this store rather than testing for null, so work running in one store's
// transaction does not count as being inside another's.
bool AccountStore::InTransaction() const { return t_transactionOf == this; }

std::string AccountStore::lastError() {
    // Inside a transaction this thread already holds writeMutex_ through RunBatch, and std::mutex
    // must not be locked twice by one thread.
    if (InTransaction()) return writer_->lastError();
    std::lock_guard lock(writeMutex_);
    return writer_->lastError();
}

// Queues the work and blocks until its batch has been committed or rolled back. The queue holds a
// pointer to a Job on this caller's stack, which stays valid because the function cannot leave
// before the job is Done.
bool AccountStore::Transaction(const std::function<bool(SqliteDb&)>& work) {
    // A nested call runs at once on the writer, since queueing it would make the thread wait for
    // itself. The doomed_ mark makes the outer job roll back even when its work ignores the false
    // answer.
    if (InTransaction()) {
        bool ok = work(*writer_);
        if (!ok) doomed_ = true;
        return ok;
    }
    Job job;
    job.work = &work;
    std::unique_lock lock(jobsMutex_);
    jobs_.push_back(&job);
    // combining_ is false only while the queue is empty, so the caller that takes the turn here is
    // at the front and its own job is in the batch it runs.
    if (!combining_) {
        combining_ = true;
        job.state = Job::State::Combine;
    }
    // The state is tested again on each wake-up, which covers spurious ones; the caller that just
    // took the turn passes straight through.
    job.cv.wait(lock, [&] { return job.state != Job::State::Waiting; });
    if (job.state == Job::State::Combine) {
        // This thread runs the jobs queued so far (its own first), then hands the turn to the
        // next in line: the waiting threads wake to their answers while the next batch runs.
        constexpr size_t kMaxBatch = 64;
        std::vector<Job*> batch;
        // With 100 jobs queued, this thread runs the first 64, and the thread of the 65th is then
        // woken to run the other 36. The cap keeps one caller from serving everybody else without
        // end.
        while (!jobs_.empty() && batch.size() < kMaxBatch) {
            batch.push_back(jobs_.front());
            jobs_.pop_front();
        }
        // The queue is unlocked while the batch runs, so new callers can line up for the next one
        // instead of blocking on the mutex.
        lock.unlock();
        RunBatch(batch);
        lock.lock();
        // The notification is sent with the mutex held: the Job and its condition variable live on
        // the waiter's stack and may be gone as soon as that thread can see Done.
        for (Job* done : batch) {
            done->state = Job::State::Done;
            if (done != &job) done->cv.notify_one();
        }
        // When jobs remain, combining_ stays true, so a newcomer queues up and does not start a
        // second runner beside the one woken here.
        if (jobs_.empty()) {
            combining_ = false;
        } else {
            jobs_.front()->state = Job::State::Combine;
            jobs_.front()->cv.notify_one();
        }
    }
    lock.unlock();
    // An exception thrown by the work was caught on the thread that ran the batch; it surfaces
    // here, on the thread of the caller who supplied the work.
    if (job.error) std::rethrow_exception(job.error);
    return job.ok;
}

// Gives each job a savepoint inside one shared transaction. With jobs A, B and C where B answers
// false, only B is undone, and A and C are committed together. ok stays provisional until the
// COMMIT, and the callers are not woken before this returns.
void AccountStore::RunBatch(const std::vector<Job*>& batch) {
    std::lock_guard lock(writeMutex_);
    SqliteDb& db = *writer_;
    std::vector<Job*> inOpenTransaction;  // succeeded, not committed yet
    bool open = false;
    // Marks the thread for the whole batch, so store calls made by any job's work join this
    // transaction.
    t_transactionOf = this;
    for (Job* job : batch) {
        if (!open) {
            // IMMEDIATE takes SQLite's write lock at the start, so a job does not run halfway and
            // then find the lock held elsewhere. When it fails, the next job tries again.
            open = db.Query("BEGIN IMMEDIATE").Run();
            if (!open) continue;  // the job fails (ok stays false)
        }
        if (!db.Query("SAVEPOINT claim").Run()) continue;
        doomed_ = false;
        bool ok = false;
        // An exception leaving this loop would skip the other jobs and leave the thread marked as
        // inside a transaction, so it is stored with the job and the batch goes on.
        try {
            ok = (*job->work)(db);
        } catch (...) {
            job->error = std::current_exception();
        }
        ok = ok && !doomed_;
        // ROLLBACK TO undoes the changes but keeps the savepoint itself, so RELEASE follows in
        // both cases. Without it the savepoints of later jobs would nest inside this one.
        if (!ok) db.Query("ROLLBACK TO claim").Run();
        db.Query("RELEASE claim").Run();
        if (!db.InTransaction()) {
            // SQLite gave the whole transaction up (a full disk, say): nothing of it stands.
            for (Job* lost : inOpenTransaction) lost->ok = false;
            inOpenTransaction.clear();
            // Makes the next job start a new transaction, so the jobs after the loss can still
            // succeed.
            open = false;
            continue;
        }
        job->ok = ok;
        if (ok) inOpenTransaction.push_back(job);
    }
    t_transactionOf = nullptr;
    // A failed COMMIT turns the earlier successes into failures, so no caller is told that its
    // work was kept. The ROLLBACK leaves the writer ready for the next batch.
    if (open && !db.Query("COMMIT").Run()) {
        db.Query("ROLLBACK").Run();
        for (Job* lost : inOpenTransaction) lost->ok = false;
    }
}

bool AccountStore::Read(const std::function<bool(SqliteDb&)>& work) {
    // Work inside a transaction reads through the writer because a reading connection would not
    // see its uncommitted changes.
    if (InTransaction()) return work(*writer_);
    // The only connection is shared with the writer under writeMutex_. Here work must use the
    // connection it is given and not call back into the store, which would need the same mutex
    // again.
    if (memory_) {
        std::lock_guard lock(writeMutex_);
        return work(*writer_);
    }
    // As many as the server has workers, so a read never waits for a connection (a waiter would
    // show in the slowest replies); the bound only keeps other callers from opening more.
    constexpr size_t kMaxReaders = 256;
    std::unique_ptr<SqliteDb> reader;
    {
        std::unique_lock lock(readMutex_);
        // An idle connection is preferred. Otherwise the count is raised before the connection
        // exists, which reserves the slot, so callers opening at the same time cannot pass the
        // limit together.
        readerFree_.wait(lock, [&] { return !idleReaders_.empty() || readers_ < kMaxReaders; });
        if (!idleReaders_.empty()) {
            reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
        } else {
            ++readers_;
        }
    }
    // Opening happens outside the lock, so a slow open holds up nobody else. A failed one gives
    // its slot back and wakes a waiter, who may now try.
    if (!reader) {
        std::string error;
        reader = SqliteDb::Open(path_, error, true);
        if (!reader) {
            std::lock_guard lock(readMutex_);
            --readers_;
            readerFree_.notify_one();
            return false;
        }
    }
    bool ok = work(*reader);
    {
        std::lock_guard lock(readMutex_);
        // The connection goes back to the pool even when work answered false, since that often
        // means no more than "no such row".
        idleReaders_.push_back(std::move(reader));
    }
    readerFree_.notify_one();
    return ok;
}

// Stays 0 for an in-memory database, whose reads bypass the pool.
size_t AccountStore::readConnections() {
    std::lock_guard lock(readMutex_);
    return readers_;
}

// Binds text when it is given and id otherwise, so `where` needs exactly one placeholder. It is
// pasted into the SQL and must be a fixed string, never input. A missing row and a database error
// both give nullopt.
std::optional<Account> AccountStore::Load(const char* where, const std::string* text, int64_t id) {
    std::string sql = std::string(kSelectAccount) + where;
    std::optional<Account> out;
    Read([&](SqliteDb& db) {
        auto st = text ? db.Query(sql.c_str(), *text) : db.Query(sql.c_str(), id);
        if (!st.Step()) return false;
        Account a;
        a.userId = st.Int(0);
        a.deviceId = st.Text(1);
        a.country = st.Text(2);
        a.currency = st.Text(3);
        a.inviteCode = st.Text(4);
        a.accessToken = st.Text(5);
        a.createdMs = st.Int(6);
        a.logins = st.Int(7);
        // With exceptions turned off, bad JSON parses to a discarded value, which is not an object
        // and so becomes {}. Callers can rely on admin being an object.
        a.admin = nlohmann::json::parse(st.Text(8), nullptr, false);
        if (!a.admin.is_object()) a.admin = nlohmann::json::object();
        out = std::move(a);
        return true;
    });
    return out;
}

std::optional<Account> AccountStore::FindById(int64_t userId) { return Load("WHERE user_id = ?", nullptr, userId); }

std::optional<Account> AccountStore::FindByDevice(const std::string& deviceId) {
    return Load("WHERE device_id = ?", &deviceId, 0);
}

std::optional<Account> AccountStore::FindOrCreate(const std::string& deviceId, const std::string& country,
                                                  const std::string& currency) {
    // The common case is answered by a read without queueing for the writer. For a device already
    // known, the country and currency passed in are ignored.
    if (auto found = FindByDevice(deviceId)) return found;
    int64_t created = 0;
    bool ok = Transaction([&](SqliteDb& db) {
        // Another request of the device may have made it meanwhile.
        {
            auto existing = db.Query("SELECT user_id FROM accounts WHERE device_id = ?", deviceId);
            if (existing.Step()) {
                created = existing.Int(0);
                return true;
            }
            // Step answers false both for "no row" and for an error. Without this check a failed
            // lookup would be taken for a new device.
            if (existing.failed()) return false;
        }
        std::string token = RandomToken();
        if (token.empty()) return false;
        // An invite code collision is rare; a few fresh draws settle it.
        for (int attempt = 0; attempt < 8; ++attempt) {
            std::string invite = RandomInviteCode();
            if (invite.empty()) return false;
            {
                auto clash = db.Query("SELECT 1 FROM accounts WHERE invite_code = ?", invite);
                if (clash.Step()) continue;
                if (clash.failed()) return false;
            }
            auto insert = db.Query(
                "INSERT INTO accounts(device_id, country, currency, invite_code, access_token, created_ms) "
                "VALUES(?, ?, ?, ?, ?, ?)",
                deviceId, country, currency, invite, token, NowMs());
            if (!insert.Run()) return false;
            // user_id is the table's INTEGER PRIMARY KEY and therefore the row id. With the
            // sequence seeded at 100000, the first account gets 100001.
            created = db.LastInsertId();
            return true;
        }
        return false;
    });
    if (!ok || created == 0) return std::nullopt;
    // Reads the row back, so columns filled by their defaults, such as logins and admin, come out
    // as stored.
    return Load("WHERE user_id = ?", nullptr, created);
}

std::optional<bool> AccountStore::RecordLogin(int64_t userId, const std::string& country, const std::string& currency,
                                              const std::string& loginConfig) {
    // The old count is read and raised in one transaction, so two logins at once cannot both see
    // 0. A count of 0 gives true and becomes 1; the next login sees 1 and gives false. An unknown
    // account leaves this empty.
    std::optional<bool> first;
    Transaction([&](SqliteDb& db) {
        {
            auto before = db.Query("SELECT logins FROM accounts WHERE user_id = ?", userId);
            if (!before.Step()) return false;
            first = before.Int(0) == 0;
        }
        auto update = db.Query(
            "UPDATE accounts SET logins = logins + 1, country = ?, currency = ?, login_config = ? WHERE user_id = ?",
            country, currency, loginConfig, userId);
        if (update.Run()) return true;
        first.reset();
        return false;
    });
    return first;
}

bool AccountStore::SetCountry(int64_t userId, const std::string& country, const std::string& currency) {
    return Transaction([&](SqliteDb& db) {
        // An UPDATE that matches no row still succeeds, so the change count is what reveals an
        // unknown account. SQLite counts matched rows, so storing the same country again also
        // answers true.
        return db.Query("UPDATE accounts SET country = ?, currency = ? WHERE user_id = ?", country, currency, userId)
                   .Run() &&
               db.Changes() == 1;
    });
}

// Replaces the whole setting, with no merging of members. Nothing is checked here;
// AdminSetting::Store validates before it calls this.
bool AccountStore::SetAdmin(int64_t userId, const nlohmann::json& setting) {
    return Transaction([&](SqliteDb& db) {
        return db.Query("UPDATE accounts SET admin = ? WHERE user_id = ?", setting.dump(), userId).Run() &&
               db.Changes() == 1;
    });
}

// Reading and counting down share one transaction, so two requests cannot use up the same count.
// An entry with times 2 is returned and stored as 1, then returned again and erased; the third
// call finds nothing.
std::optional<nlohmann::json> AccountStore::TakeFault(int64_t userId, const std::string& path) {
    std::optional<nlohmann::json> out;
    Transaction([&](SqliteDb& db) {
        nlohmann::json admin;
        {
            auto st = db.Query("SELECT admin FROM accounts WHERE user_id = ?", userId);
            // Finding no fault answers true, since there is nothing to undo and a false would doom
            // an enclosing transaction.
            if (!st.Step()) return true;
            admin = nlohmann::json::parse(st.Text(0), nullptr, false);
        }
        if (!admin.is_object()) return true;
        std::string key = AdminSetting::FaultKey(admin, path);
        if (key.empty()) return true;
        nlohmann::json& faults = admin["faults"];
        // A copy, because the entry may be erased below. The caller therefore sees "times" as it
        // was before the countdown.
        nlohmann::json entry = faults[key];
        // An entry without "times" applies until the setting is replaced, and taking it writes
        // nothing.
        if (auto times = entry.find("times"); times != entry.end() && times->is_number_integer()) {
            int64_t left = times->get<int64_t>() - 1;
            if (left <= 0) faults.erase(key);
            else faults[key]["times"] = left;
            if (!db.Query("UPDATE accounts SET admin = ? WHERE user_id = ?", admin.dump(), userId).Run()) return false;
        }
        out = std::move(entry);
        return true;
    });
    return out;
}

// With open set, INSERT OR IGNORE makes a zero row or leaves the existing one untouched, which
// needs the writer. Without it the function only reads and may run on a reading connection.
std::optional<CoinAccount> AccountStore::CoinIn(SqliteDb& db, int64_t userId, const std::string& sysCode, bool open) {
    if (open && !db.Query("INSERT OR IGNORE INTO coins(user_id, sys_code) VALUES(?, ?)", userId, sysCode).Run())
        return std::nullopt;
    auto st = db.Query("SELECT coin, total_add FROM coins WHERE user_id = ? AND sys_code = ?", userId, sysCode);
    if (!st.Step()) return std::nullopt;
    return CoinAccount{sysCode, st.Int(0), st.Int(1)};
}

std::optional<CoinAccount> AccountStore::Coin(int64_t userId, const std::string& sysCode) {
    std::optional<CoinAccount> out;
    // Read beside the writer; only an account's first use of a system writes.
    Read([&](SqliteDb& db) {
        out = CoinIn(db, userId, sysCode, false);
        return true;
    });
    // Empty here means no row yet, or a failed read; either way the writer path below settles it.
    if (out) return out;
    Transaction([&](SqliteDb& db) {
        out = CoinIn(db, userId, sysCode, true);
        return out.has_value();
    });
    return out;
}

std::optional<int64_t> AccountStore::CreditedBetween(int64_t userId, const std::string& sysCode, int64_t fromMs,
                                                     int64_t toMs) {
    std::optional<int64_t> out;
    Read([&](SqliteDb& db) {
        // actual_coin holds the balance after the move, so the difference is the amount credited.
        // Moves of 100 to 150, 150 to 120 and 120 to 200 give 50 + 80 = 130; the debit is filtered
        // out. SUM over no rows is NULL, which COALESCE turns into 0.
        auto st = db.Query(
            "SELECT COALESCE(SUM(actual_coin - before_coin), 0) FROM ledger WHERE user_id = ? AND sys_code = ? AND "
            "actual_coin > before_coin AND created_ms >= ? AND created_ms < ?",
            userId, sysCode, fromMs, toMs);
        if (!st.Step()) return false;
        out = st.Int(0);
        return true;
    });
    return out;
}

// Must run inside a transaction, so that the balance and its ledger row change together. A delta
// of -30 on a balance of 100 stores coin 70 and leaves total_add alone; the ledger gets before
// 100, actual 70 and operate 30.
MoveResult AccountStore::MoveIn(SqliteDb& db, int64_t userId, const std::string& sysCode, const std::string& coinCode,
                                const std::string& backup, int64_t delta, LedgerOp& out) {
    auto current = CoinIn(db, userId, sysCode, true);
    if (!current) return MoveResult::Failed;
    int64_t before = current->coin;
    int64_t amount = delta < 0 ? -delta : delta;
    if (delta == 0 || amount > MoneyUnits::kMax) return MoveResult::Failed;
    if (delta < 0 && before < amount) return MoveResult::Insufficient;
    // The balance stays at most kMax; the running total of credits may pass it, not 64 bits.
    if (delta > 0 && (before > MoneyUnits::kMax - amount ||
                      current->totalAdd > std::numeric_limits<int64_t>::max() - amount))
        return MoveResult::Overflow;
    int64_t after = before + delta;
    int64_t totalAdd = current->totalAdd + (delta > 0 ? delta : 0);
    if (!db.Query("UPDATE coins SET coin = ?, total_add = ? WHERE user_id = ? AND sys_code = ?", after, totalAdd,
                  userId, sysCode)
             .Run())
        return MoveResult::Failed;
    if (!db.Query("INSERT INTO ledger(user_id, sys_code, coin_code, backup, before_coin, actual_coin, operate_coin, "
                  "created_ms) VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
                  userId, sysCode, coinCode, backup, before, after, amount, NowMs())
             .Run())
        return MoveResult::Failed;
    // Read straight after the ledger INSERT, before another insert can replace it.
    out.opId = db.LastInsertId();
    out.coinCode = coinCode;
    out.backup = backup;
    out.before = before;
    out.after = after;
    out.amount = amount;
    out.account = CoinAccount{sysCode, after, totalAdd};
    return MoveResult::Ok;
}

MoveResult AccountStore::Move(int64_t userId, const std::string& sysCode, const std::string& coinCode,
                              const std::string& backup, int64_t delta, LedgerOp& out) {
    MoveResult result = MoveResult::Failed;
    // A refusal writes nothing; only a failure after a write rolls back (and, nested, dooms the
    // enclosing transaction).
    bool ok = Transaction([&](SqliteDb& db) {
        result = MoveIn(db, userId, sysCode, coinCode, backup, delta, out);
        return result != MoveResult::Failed;
    });
    // A move that went well still counts as Failed when its commit does not succeed, so `out`
    // means something only when the answer is Ok.
    return ok ? result : MoveResult::Failed;
}

std::optional<bool> AccountStore::RecordClaim(const std::string& key, int64_t expiresSeconds, int64_t nowSeconds) {
    std::optional<bool> fresh;
    Transaction([&](SqliteDb& db) {
        // Expired rows go first, so that their keys can be recorded anew. The comparison is
        // strict: a claim expiring at 100 still blocks at 100 and is dropped at 101.
        if (!db.Query("DELETE FROM claims WHERE expires_s < ?", nowSeconds).Run()) return false;
        if (!db.Query("INSERT OR IGNORE INTO claims(claim, expires_s) VALUES(?, ?)", key, expiresSeconds).Run())
            return false;
        // The claim is the primary key, so a duplicate is ignored and changes 0 rows, giving
        // false. The work still answers true, which keeps the clean-up above and does not doom an
        // enclosing transaction.
        fresh = db.Changes() == 1;
        return true;
    });
    return fresh;
}

}  // namespace reward_server
