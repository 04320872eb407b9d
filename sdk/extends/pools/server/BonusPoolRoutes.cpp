// The bonus pool's record: the advert rebate's bonus of today and of yesterday (server days,
// UTC), the rebate coin balance, and whether today's bonus-pool payout has been made.

#include <ctime>

#include "protocol/Pools.h"
#include "sdk/rewards/ads/server/RebateBalances.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

namespace pools = wire::pools;

constexpr double kDefaultMinAmount = 0.3;
constexpr double kDefaultMaxAmount = 50;
constexpr int kDefaultRate = 1;
constexpr double kMaxAmount = 1e9;
// The withdrawal source whose payout takes yesterday's bonus (the cash-out's payout table).
constexpr const char* kBonusPoolSource = "bonus_pool";

// "YYYY-MM-DD" of the server day that starts at dayStartMs, as the payout table writes dates.
std::string DateText(int64_t dayStartMs) {
    std::time_t seconds = static_cast<std::time_t>(dayStartMs / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

// Whether a bonus-pool payout was recorded on that day; nullopt on a database error. No payout
// table yet means no payout.
std::optional<bool> TakenOn(AccountStore& store, int64_t userId, const std::string& date) {
    bool taken = false;
    bool ok = store.Transaction([&](SqliteDb& db) {
        auto table = db.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'withdraw_payouts'");
        if (!table.Step()) return !table.failed();
        auto q = db.Query(
            "SELECT 1 FROM withdraw_payouts WHERE user_id = ? AND source = ? AND substr(ctime, 1, 10) = ?", userId,
            kBonusPoolSource, date);
        taken = q.Step();
        return !q.failed();
    });
    return ok ? std::optional<bool>(taken) : std::nullopt;
}

Reply Record(RequestContext& ctx) {
    const Account& account = *ctx.account();
    int64_t nowMs = RequestContext::NowMs();
    int64_t today = ServerDayStartMs(nowMs);
    auto coins = RebateCoins(ctx.store(), account.userId);
    auto todayBonus = RebateBonusOfDay(ctx.store(), account, today);
    auto yesterdayBonus = RebateBonusOfDay(ctx.store(), account, today - kServerDayMs);
    auto taken = TakenOn(ctx.store(), account.userId, DateText(today));
    if (!coins || !todayBonus || !yesterdayBonus || !taken)
        return Reply::Fail(protocol::kServerError, "database error", 500);
    nlohmann::json data = {
        {pools::kCoin, MoneyUnits::ToJson(*coins, MoneyUnits::kCoinDecimals)},
        {pools::kTake, *taken ? 1 : 0},
        {pools::kTodayBonus, MoneyUnits::ToJson(*todayBonus, MoneyUnits::kCashDecimals)},
        {pools::kYesterdayBonus, MoneyUnits::ToJson(*yesterdayBonus, MoneyUnits::kCashDecimals)},
        {pools::kMinAmount, kDefaultMinAmount},
        {pools::kMaxAmount, kDefaultMaxAmount},
        {pools::kRate, kDefaultRate},
        {pools::kCurTime, nowMs / 1000},
        {pools::kIsLocalZone, 0},
    };
    // The setting was checked on the way in: each member it names replaces the computed one.
    if (auto it = account.admin.find(pools::kAdminMember); it != account.admin.end() && it->is_object())
        for (const auto& [name, value] : it->items()) data[name] = value;
    return Reply::Ok(data);
}

// The admin setting's "bonusPool": values laid over the computed record.
bool ValidateBonusPoolSetting(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "bonusPool is not an object";
        return false;
    }
    auto amount = [](const nlohmann::json& v) {
        return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= kMaxAmount;
    };
    auto integer = [](const nlohmann::json& v, int64_t lo, int64_t hi) {
        return v.is_number_integer() && v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
    };
    for (const auto& [name, member] : value.items()) {
        bool good = false;
        if (name == pools::kCoin || name == pools::kTodayBonus || name == pools::kYesterdayBonus ||
            name == pools::kMinAmount || name == pools::kMaxAmount)
            good = amount(member);
        else if (name == pools::kTake)
            good = integer(member, 0, 1) || member.is_boolean();  // some servers send a boolean
        else if (name == pools::kIsLocalZone)
            good = integer(member, 0, 1);
        else if (name == pools::kRate)
            good = integer(member, 1, INT32_MAX);  // the client divides by it
        else if (name == pools::kCurTime)
            good = integer(member, 0, INT64_MAX / 1000);
        else {
            error = "bonusPool has unknown member '" + name + "'";
            return false;
        }
        if (!good) {
            error = "bonusPool has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

void RegisterBonusPoolRoutes(RouteTable& routes) {
    routes.AddSettingMember(pools::kAdminMember, ValidateBonusPoolSetting);
    routes.Add({.method = "GET", .path = wire::kBonusPoolPath,
                .handler = [](RequestContext& ctx) { return Record(ctx); }});
}

}  // namespace reward_server
