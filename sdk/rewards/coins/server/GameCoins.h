#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace reward_server {

class AccountStore;
struct Account;

// The currency mall's game coins of an account, for the route modules that pay or spend them.
// Whole coins, at most MoneyUnits::kMax; 0 at first. An opening balance in the admin setting
// (gameCoin.balance) replaces the balance the first time it is read after the setting changed.

// The balance; nullopt on a database error.
std::optional<int64_t> GameCoins(AccountStore& store, const Account& account);

enum class GameCoinMove { Ok, Insufficient, Overflow, Failed };
// Adds delta coins (negative: spends them); a balance below 0 or past the limit is refused and
// changes nothing. Inside a store transaction it is part of it.
GameCoinMove MoveGameCoins(AccountStore& store, const Account& account, int64_t delta);

}  // namespace reward_server
