#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace reward_server {

class AccountStore;
class SqliteDb;
struct Account;

// The currency mall's game coins of an account, for the route modules that pay or spend them.
// Whole coins, at most MoneyUnits::kMax; 0 at first. An opening balance in the admin setting
// (gameCoin.balance) replaces the balance the first time it is read after the setting changed.

// The balance; nullopt on a database error.
std::optional<int64_t> GameCoins(AccountStore& store, const Account& account);

enum class GameCoinMove { Ok, Insufficient, Overflow, Failed };
// Adds delta coins (negative: spends them); a balance past the limit is refused, and so is one
// below 0 unless clampAtZero (then the balance goes to 0). A refusal changes nothing.
GameCoinMove MoveGameCoins(AccountStore& store, const Account& account, int64_t delta);
// The same inside a transaction the caller holds (a withdrawal's rule, a claim).
std::optional<int64_t> GameCoinsIn(SqliteDb& db, const Account& account);
GameCoinMove MoveGameCoinsIn(SqliteDb& db, const Account& account, int64_t delta, bool clampAtZero = false);

}  // namespace reward_server
