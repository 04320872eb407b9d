#pragma once
#include <cstdint>
#include <optional>

namespace reward_server {

class SqliteDb;

// The cash balance of the `new_lucky_wheel` source, which the new lucky wheel and the
// guess-the-card game pay into and `/api/withdraw/apply` pays out of. Each payout is a payout of
// its own (a request's id does not key it), up to what was credited less what was paid.

// Credits whole cents inside the caller's transaction; false on a database error.
bool CreditWheelCash(SqliteDb& db, int64_t userId, int64_t cents);
// The cents credited so far; nullopt on a database error.
std::optional<int64_t> WheelCashCredited(SqliteDb& db, int64_t userId);

}  // namespace reward_server
