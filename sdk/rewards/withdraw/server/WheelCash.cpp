// The new lucky wheel's cash source: credits of the wheel and of guess-the-card, and the rule
// that pays them out.

#include "sdk/rewards/withdraw/server/WheelCash.h"

#include "protocol/Withdraw.h"
#include "sdk/rewards/withdraw/server/WithdrawSources.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

constexpr const char* kSource = "new_lucky_wheel";
static_assert(wire::withdraw::kSourceNames[8] == std::string_view(kSource));

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS wheel_cash(user_id INTEGER NOT NULL, cents INTEGER NOT NULL)";

}  // namespace

bool CreditWheelCash(SqliteDb& db, int64_t userId, int64_t cents) {
    if (!db.Exec(kSchema)) return false;
    return db.Query("INSERT INTO wheel_cash(user_id, cents) VALUES(?, ?)", userId, cents).Run();
}

std::optional<int64_t> WheelCashCredited(SqliteDb& db, int64_t userId) {
    if (!db.Exec(kSchema)) return std::nullopt;
    auto q = db.Query("SELECT COALESCE(SUM(cents), 0) FROM wheel_cash WHERE user_id = ?", userId);
    if (!q.Step()) return std::nullopt;
    return q.Int(0);
}

void RegisterWheelCashRoutes(RouteTable& routes) {
    WithdrawSource source{.name = kSource};
    // Every payout is new: the clients send one fixed id.
    source.debitKey = [](const WithdrawRequest& r) -> int64_t {
        auto paid = PayoutsOf(r.db, r.account.userId, r.source);
        return paid ? static_cast<int64_t>(paid->keys.size()) : 0;
    };
    // Checked against the credits (a credit that cannot be read pays nothing).
    source.credited = [](const WithdrawRequest& r) {
        return std::optional<int64_t>(WheelCashCredited(r.db, r.account.userId).value_or(0));
    };
    AddWithdrawSource(routes, std::move(source));
}

}  // namespace reward_server
