#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/SqliteDb.h"

namespace reward_server {

struct Account {
    int64_t userId = 0;
    std::string deviceId;
    std::string country;
    std::string currency;
    std::string inviteCode;
    std::string accessToken;
    int64_t createdMs = 0;
    int64_t logins = 0;
    nlohmann::json admin = nlohmann::json::object();
};

// Balances are whole counts of their system's smallest unit (see MoneyUnits).
struct CoinAccount {
    std::string sysCode;
    int64_t coin = 0;
    int64_t totalAdd = 0;
};

// One ledger operation, as the add and subtract routes answer it.
struct LedgerOp {
    int64_t opId = 0;
    std::string coinCode;
    std::string backup;
    int64_t before = 0;
    int64_t after = 0;
    int64_t amount = 0;
    CoinAccount account;
};

// Overflow: the balance would pass MoneyUnits::kMax (or its running total 64 bits).
enum class MoveResult { Ok, Insufficient, Overflow, Failed };

// Accounts, their coin accounts (the ledger) and their admin settings in SQLite. Every call
// is serialised by one lock; every statement binds its values.
class AccountStore {
public:
    static std::unique_ptr<AccountStore> Open(const std::string& path, std::string& error);
    // 1-128 characters of A-Z a-z 0-9 . _ : - (the id travels inside '|'-separated native replies).
    static bool IsValidDeviceId(const std::string& deviceId);

    std::optional<Account> FindById(int64_t userId);
    std::optional<Account> FindByDevice(const std::string& deviceId);
    // The device's account, created with the given country when there is none. nullopt on a
    // database error.
    std::optional<Account> FindOrCreate(const std::string& deviceId, const std::string& country,
                                        const std::string& currency);
    // Counts a login, keeps the country and the login configuration text; true when it was the
    // account's first login.
    std::optional<bool> RecordLogin(int64_t userId, const std::string& country, const std::string& currency,
                                    const std::string& loginConfig);

    bool SetAdmin(int64_t userId, const nlohmann::json& setting);
    // The fault entry that applies to a path, counted down (and dropped at 0) when it has "times".
    std::optional<nlohmann::json> TakeFault(int64_t userId, const std::string& path);

    // The coin account of a system, opened at 0 on first use.
    std::optional<CoinAccount> Coin(int64_t userId, const std::string& sysCode);
    // Adds delta units (negative: subtracts) in one transaction; a subtraction below zero and a
    // balance past the limit are refused and change nothing.
    MoveResult Move(int64_t userId, const std::string& sysCode, const std::string& coinCode,
                    const std::string& backup, int64_t delta, LedgerOp& out);

    // The credits to a system's coin account from fromMs (inclusive) to toMs (exclusive) by
    // the ledger's clock; 0 when there were none, nullopt on a database error.
    std::optional<int64_t> CreditedBetween(int64_t userId, const std::string& sysCode, int64_t fromMs, int64_t toMs);

    // Records a signed claim (its key, kept until expiresSeconds); false when the same claim was
    // recorded before and has not expired, nullopt on a database error. Expired claims are
    // dropped on the way.
    std::optional<bool> RecordClaim(const std::string& key, int64_t expiresSeconds, int64_t nowSeconds);
    // Drops a recorded claim (its request was refused, so the signature may be sent again).
    void ForgetClaim(const std::string& key);

    std::string lastError();

    // Runs `work` on the database under the store's lock inside one transaction, committed when
    // it answers true and rolled back otherwise; false when it was rolled back or failed. For
    // feature modules that keep tables of their own (made with CREATE TABLE IF NOT EXISTS).
    bool Transaction(const std::function<bool(SqliteDb&)>& work);

private:
    explicit AccountStore(std::unique_ptr<SqliteDb> db) : db_(std::move(db)) {}
    bool CreateSchema();
    std::optional<Account> LoadLocked(const char* sql, const std::string* text, int64_t id);
    std::optional<CoinAccount> CoinLocked(int64_t userId, const std::string& sysCode);

    std::mutex mutex_;
    std::unique_ptr<SqliteDb> db_;
};

}  // namespace reward_server
