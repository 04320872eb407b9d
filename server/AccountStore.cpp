#include "server/AccountStore.h"

#include <openssl/rand.h>

#include <chrono>
#include <limits>

#include "server/AdminSetting.h"
#include "server/MoneyUnits.h"

namespace reward_server {

namespace {

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool RandomBytes(unsigned char* out, int n) { return RAND_bytes(out, n) == 1; }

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

std::string RandomInviteCode() {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // no look-alikes
    unsigned char bytes[8];
    if (!RandomBytes(bytes, sizeof bytes)) return {};
    std::string out;
    for (unsigned char b : bytes) out.push_back(alphabet[b % 32]);
    return out;
}

// WAL with NORMAL sync: a commit never waits on the disk, a crash loses at most the last
// commits and never corrupts. Making the schema needs no sync at all.
const char* kPragmas = "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL;";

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

const char* kSelectAccount =
    "SELECT user_id, device_id, country, currency, invite_code, access_token, created_ms, logins, admin "
    "FROM accounts ";

}  // namespace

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
    std::unique_ptr<AccountStore> store(new AccountStore(std::move(db)));
    if (!store->CreateSchema()) {
        error = store->db_->lastError();
        return nullptr;
    }
    return store;
}

bool AccountStore::CreateSchema() {
    // User ids start above 100000 (the sequence row) so they read like real ids.
    if (!db_->Exec(kPragmas)) return false;
    if (!db_->Exec(kSchema)) {
        db_->Exec("ROLLBACK");
        return false;
    }
    return db_->Exec("PRAGMA synchronous=NORMAL;");
}

std::string AccountStore::lastError() {
    std::lock_guard lock(mutex_);
    return db_->lastError();
}

std::optional<Account> AccountStore::LoadLocked(const char* where, const std::string* text, int64_t id) {
    std::string sql = std::string(kSelectAccount) + where;
    auto st = text ? db_->Query(sql.c_str(), *text) : db_->Query(sql.c_str(), id);
    if (!st.Step()) return std::nullopt;
    Account a;
    a.userId = st.Int(0);
    a.deviceId = st.Text(1);
    a.country = st.Text(2);
    a.currency = st.Text(3);
    a.inviteCode = st.Text(4);
    a.accessToken = st.Text(5);
    a.createdMs = st.Int(6);
    a.logins = st.Int(7);
    a.admin = nlohmann::json::parse(st.Text(8), nullptr, false);
    if (!a.admin.is_object()) a.admin = nlohmann::json::object();
    return a;
}

std::optional<Account> AccountStore::FindById(int64_t userId) {
    std::lock_guard lock(mutex_);
    return LoadLocked("WHERE user_id = ?", nullptr, userId);
}

std::optional<Account> AccountStore::FindByDevice(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    return LoadLocked("WHERE device_id = ?", &deviceId, 0);
}

std::optional<Account> AccountStore::FindOrCreate(const std::string& deviceId, const std::string& country,
                                                  const std::string& currency) {
    std::lock_guard lock(mutex_);
    if (auto found = LoadLocked("WHERE device_id = ?", &deviceId, 0)) return found;
    std::string token = RandomToken();
    if (token.empty()) return std::nullopt;
    // An invite code collision is rare; a few fresh draws settle it.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string invite = RandomInviteCode();
        if (invite.empty()) return std::nullopt;
        auto clash = db_->Query("SELECT 1 FROM accounts WHERE invite_code = ?", invite);
        if (clash.Step()) continue;
        if (clash.failed()) return std::nullopt;
        auto insert = db_->Query(
            "INSERT INTO accounts(device_id, country, currency, invite_code, access_token, created_ms) "
            "VALUES(?, ?, ?, ?, ?, ?)",
            deviceId, country, currency, invite, token, NowMs());
        if (!insert.Run()) return std::nullopt;
        return LoadLocked("WHERE user_id = ?", nullptr, db_->LastInsertId());
    }
    return std::nullopt;
}

std::optional<bool> AccountStore::RecordLogin(int64_t userId, const std::string& country, const std::string& currency,
                                              const std::string& loginConfig) {
    std::lock_guard lock(mutex_);
    auto before = db_->Query("SELECT logins FROM accounts WHERE user_id = ?", userId);
    if (!before.Step()) return std::nullopt;
    bool first = before.Int(0) == 0;
    auto update = db_->Query(
        "UPDATE accounts SET logins = logins + 1, country = ?, currency = ?, login_config = ? WHERE user_id = ?",
        country, currency, loginConfig, userId);
    if (!update.Run()) return std::nullopt;
    return first;
}

bool AccountStore::SetAdmin(int64_t userId, const nlohmann::json& setting) {
    std::lock_guard lock(mutex_);
    auto st = db_->Query("UPDATE accounts SET admin = ? WHERE user_id = ?", setting.dump(), userId);
    return st.Run() && db_->Changes() == 1;
}

std::optional<nlohmann::json> AccountStore::TakeFault(int64_t userId, const std::string& path) {
    std::lock_guard lock(mutex_);
    auto account = LoadLocked("WHERE user_id = ?", nullptr, userId);
    if (!account) return std::nullopt;
    std::string key = AdminSetting::FaultKey(account->admin, path);
    if (key.empty()) return std::nullopt;
    nlohmann::json& faults = account->admin["faults"];
    nlohmann::json entry = faults[key];
    if (auto times = entry.find("times"); times != entry.end() && times->is_number_integer()) {
        int64_t left = times->get<int64_t>() - 1;
        if (left <= 0) faults.erase(key);
        else faults[key]["times"] = left;
        auto st = db_->Query("UPDATE accounts SET admin = ? WHERE user_id = ?", account->admin.dump(), userId);
        if (!st.Run()) return std::nullopt;
    }
    return entry;
}

std::optional<CoinAccount> AccountStore::CoinLocked(int64_t userId, const std::string& sysCode) {
    auto open = db_->Query("INSERT OR IGNORE INTO coins(user_id, sys_code) VALUES(?, ?)", userId, sysCode);
    if (!open.Run()) return std::nullopt;
    auto st = db_->Query("SELECT coin, total_add FROM coins WHERE user_id = ? AND sys_code = ?", userId, sysCode);
    if (!st.Step()) return std::nullopt;
    return CoinAccount{sysCode, st.Int(0), st.Int(1)};
}

std::optional<CoinAccount> AccountStore::Coin(int64_t userId, const std::string& sysCode) {
    std::lock_guard lock(mutex_);
    return CoinLocked(userId, sysCode);
}

std::optional<int64_t> AccountStore::CreditedBetween(int64_t userId, const std::string& sysCode, int64_t fromMs,
                                                     int64_t toMs) {
    std::lock_guard lock(mutex_);
    auto st = db_->Query(
        "SELECT COALESCE(SUM(actual_coin - before_coin), 0) FROM ledger WHERE user_id = ? AND sys_code = ? AND "
        "actual_coin > before_coin AND created_ms >= ? AND created_ms < ?",
        userId, sysCode, fromMs, toMs);
    if (!st.Step()) return std::nullopt;
    return st.Int(0);
}

MoveResult AccountStore::Move(int64_t userId, const std::string& sysCode, const std::string& coinCode,
                              const std::string& backup, int64_t delta, LedgerOp& out) {
    std::lock_guard lock(mutex_);
    if (!db_->Exec("BEGIN IMMEDIATE")) return MoveResult::Failed;
    auto fail = [&](MoveResult r) {
        db_->Exec("ROLLBACK");
        return r;
    };
    auto current = CoinLocked(userId, sysCode);
    if (!current) return fail(MoveResult::Failed);
    int64_t before = current->coin;
    int64_t amount = delta < 0 ? -delta : delta;
    if (delta == 0 || amount > MoneyUnits::kMax) return fail(MoveResult::Failed);
    if (delta < 0 && before < amount) return fail(MoveResult::Insufficient);
    // The balance stays at most kMax; the running total of credits may pass it, not 64 bits.
    if (delta > 0 && (before > MoneyUnits::kMax - amount ||
                      current->totalAdd > std::numeric_limits<int64_t>::max() - amount))
        return fail(MoveResult::Overflow);
    int64_t after = before + delta;
    int64_t totalAdd = current->totalAdd + (delta > 0 ? delta : 0);
    auto update = db_->Query("UPDATE coins SET coin = ?, total_add = ? WHERE user_id = ? AND sys_code = ?", after,
                             totalAdd, userId, sysCode);
    if (!update.Run()) return fail(MoveResult::Failed);
    auto insert = db_->Query(
        "INSERT INTO ledger(user_id, sys_code, coin_code, backup, before_coin, actual_coin, operate_coin, created_ms) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
        userId, sysCode, coinCode, backup, before, after, amount, NowMs());
    if (!insert.Run()) return fail(MoveResult::Failed);
    out.opId = db_->LastInsertId();
    if (!db_->Exec("COMMIT")) return fail(MoveResult::Failed);
    out.coinCode = coinCode;
    out.backup = backup;
    out.before = before;
    out.after = after;
    out.amount = amount;
    out.account = CoinAccount{sysCode, after, totalAdd};
    return MoveResult::Ok;
}

std::optional<bool> AccountStore::RecordClaim(const std::string& key, int64_t expiresSeconds, int64_t nowSeconds) {
    std::lock_guard lock(mutex_);
    if (!db_->Query("DELETE FROM claims WHERE expires_s < ?", nowSeconds).Run()) return std::nullopt;
    auto insert = db_->Query("INSERT OR IGNORE INTO claims(claim, expires_s) VALUES(?, ?)", key, expiresSeconds);
    if (!insert.Run()) return std::nullopt;
    return db_->Changes() == 1;
}

void AccountStore::ForgetClaim(const std::string& key) {
    std::lock_guard lock(mutex_);
    db_->Query("DELETE FROM claims WHERE claim = ?", key).Run();
}

bool AccountStore::Transaction(const std::function<bool(SqliteDb&)>& work) {
    std::lock_guard lock(mutex_);
    if (!db_->Exec("BEGIN IMMEDIATE")) return false;
    if (!work(*db_) || !db_->Exec("COMMIT")) {
        db_->Exec("ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace reward_server
