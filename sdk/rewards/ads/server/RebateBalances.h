#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "server/AccountStore.h"

namespace reward_server {

// The advert rebate's balances as other route modules read them (the bonus pool's record):
// the coin balance, and the bonus credited on the server day (UTC) that starts at dayStartMs,
// in cents of the account's currency. nullopt on a database error.
std::optional<int64_t> RebateCoins(AccountStore& store, int64_t userId);
std::optional<int64_t> RebateBonusOfDay(AccountStore& store, const Account& account, int64_t dayStartMs);
// The same inside a transaction already holding the store.
std::optional<int64_t> RebateBonusOfDay(SqliteDb& db, const Account& account, int64_t dayStartMs);
// Credits `coins` whole coins to the advert rebate's coin balance (other prizes paid as
// rebate coins, the new lucky wheel's), inside the caller's transaction when there is one.
MoveResult CreditRebateCoins(AccountStore& store, int64_t userId, const std::string& note, int64_t coins,
                             LedgerOp& out);
// The start of the server day (UTC) that holds nowMs.
int64_t ServerDayStartMs(int64_t nowMs);
inline constexpr int64_t kServerDayMs = 86'400'000;

}  // namespace reward_server
