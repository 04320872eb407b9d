#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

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

// Accounts, their coin accounts (the ledger) and their admin settings in SQLite (WAL). Writes
// go through one writer connection, one transaction at a time; reads run beside them on
// connections of their own and see the last commit. Every statement binds its values.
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

    // Moves the account to another country and its currency; false when there is no such
    // account or the write failed.
    bool SetCountry(int64_t userId, const std::string& country, const std::string& currency);

    bool SetAdmin(int64_t userId, const nlohmann::json& setting);
    // The fault entry that applies to a path, counted down (and dropped at 0) when it has "times".
    std::optional<nlohmann::json> TakeFault(int64_t userId, const std::string& path);

    // The coin account of a system, opened at 0 on first use.
    std::optional<CoinAccount> Coin(int64_t userId, const std::string& sysCode);
    // Adds delta units (negative: subtracts); a subtraction below zero and a balance past the
    // limit are refused and change nothing. Inside Transaction() it is part of that transaction,
    // else one of its own.
    MoveResult Move(int64_t userId, const std::string& sysCode, const std::string& coinCode,
                    const std::string& backup, int64_t delta, LedgerOp& out);

    // The credits to a system's coin account from fromMs (inclusive) to toMs (exclusive) by
    // the ledger's clock; 0 when there were none, nullopt on a database error.
    std::optional<int64_t> CreditedBetween(int64_t userId, const std::string& sysCode, int64_t fromMs, int64_t toMs);

    // Records a signed claim (its key, kept until expiresSeconds); false when the same claim was
    // recorded before and has not expired, nullopt on a database error. Expired claims are
    // dropped on the way.
    std::optional<bool> RecordClaim(const std::string& key, int64_t expiresSeconds, int64_t nowSeconds);

    std::string lastError();

    // Runs `work` as one transaction on the writer, kept when it answers true and rolled back
    // otherwise; true once it is committed. Every store call `work` makes (Move, Coin, a nested
    // Transaction...) is part of it, so a claim made of several steps commits whole or not at
    // all; a nested work that answers false rolls the whole of it back. Transactions of several
    // callers may share one commit (and `work` may run on another caller's thread, which the
    // caller waits for); none returns before its commit. For feature modules that keep tables of
    // their own (made with CREATE TABLE IF NOT EXISTS) too.
    bool Transaction(const std::function<bool(SqliteDb&)>& work);
    // Runs `work` on a reading connection (inside a transaction: on its writer); false when it
    // answers false or no connection opens.
    bool Read(const std::function<bool(SqliteDb&)>& work);

    // Reading connections open now (tests: reads run beside the writer).
    size_t readConnections();

private:
    // A transaction waiting its turn. The writer runs queued transactions in arrival order, a
    // batch of them inside one SQLite transaction (each in a savepoint of its own, rolled back
    // alone when it fails), and commits the batch once: no answer goes out before its commit.
    struct Job {
        const std::function<bool(SqliteDb&)>* work = nullptr;
        enum class State { Waiting, Combine, Done } state = State::Waiting;
        bool ok = false;
        std::exception_ptr error;
        std::condition_variable cv;
    };
    void RunBatch(const std::vector<Job*>& batch);

    AccountStore(std::unique_ptr<SqliteDb> db, std::string path);
    bool CreateSchema();
    bool InTransaction() const;
    std::optional<Account> Load(const char* where, const std::string* text, int64_t id);
    std::optional<CoinAccount> CoinIn(SqliteDb& db, int64_t userId, const std::string& sysCode, bool open);
    MoveResult MoveIn(SqliteDb& db, int64_t userId, const std::string& sysCode, const std::string& coinCode,
                      const std::string& backup, int64_t delta, LedgerOp& out);

    std::string path_;
    bool memory_ = false;  // one connection: a second one would open another database
    std::mutex writeMutex_;  // the writer connection's
    std::unique_ptr<SqliteDb> writer_;
    bool doomed_ = false;  // a nested work failed: the running job rolls back
    std::mutex jobsMutex_;
    std::deque<Job*> jobs_;
    bool combining_ = false;  // a thread runs batches now
    std::mutex readMutex_;
    std::condition_variable readerFree_;
    std::vector<std::unique_ptr<SqliteDb>> idleReaders_;
    size_t readers_ = 0;  // open, idle or reading
};

}  // namespace reward_server
