#pragma once
#include <cstdint>
#include <optional>

namespace reward_server {

class AccountStore;
struct Account;

// The advert rebate's balances as other route modules read them (the bonus pool's record):
// the coin balance, and the bonus credited on the server day (UTC) that starts at dayStartMs,
// in cents of the account's currency. nullopt on a database error.
std::optional<int64_t> RebateCoins(AccountStore& store, int64_t userId);
std::optional<int64_t> RebateBonusOfDay(AccountStore& store, const Account& account, int64_t dayStartMs);
// The start of the server day (UTC) that holds nowMs.
int64_t ServerDayStartMs(int64_t nowMs);
inline constexpr int64_t kServerDayMs = 86'400'000;

}  // namespace reward_server
