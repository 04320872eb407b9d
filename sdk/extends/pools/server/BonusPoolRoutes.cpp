// The bonus pool's record: the advert rebate's bonus of today and of yesterday (server days,
// UTC), the rebate coin balance, and whether today's bonus-pool payout has been made.

#include <cmath>

#include "protocol/Pools.h"
#include "protocol/Withdraw.h"
#include "sdk/rewards/ads/server/RebateBalances.h"
#include "sdk/rewards/withdraw/server/WithdrawSources.h"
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

// The payout key of a server day: a bonus-pool payout is keyed on the day it was made, so the
// same amount id sent every day pays once a day.
int64_t DayKey(int64_t dayStartMs) { return dayStartMs / kServerDayMs; }

// Whether a bonus-pool payout was made on the day; nullopt on a database error. No payout
// table yet means no payout.
std::optional<bool> TakenOn(SqliteDb& db, int64_t userId, int64_t dayStartMs) {
    auto table = db.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'withdraw_payouts'");
    if (!table.Step()) return table.failed() ? std::nullopt : std::optional<bool>(false);
    auto q = db.Query("SELECT 1 FROM withdraw_payouts WHERE user_id = ? AND source = ? AND amount_id = ?", userId,
                      std::string(kBonusPoolSource), DayKey(dayStartMs));
    bool taken = q.Step();
    if (q.failed()) return std::nullopt;
    return taken;
}

// The record of the day that starts at `today`, with the admin setting's members laid over it
// (the setting was checked on the way in).
nlohmann::json RecordOf(const Account& account, int64_t coins, int64_t todayBonus, int64_t yesterdayBonus, bool taken,
                        int64_t nowMs) {
    nlohmann::json data = {
        {pools::kCoin, MoneyUnits::ToJson(coins, MoneyUnits::kCoinDecimals)},
        {pools::kTake, taken ? 1 : 0},
        {pools::kTodayBonus, MoneyUnits::ToJson(todayBonus, MoneyUnits::kCashDecimals)},
        {pools::kYesterdayBonus, MoneyUnits::ToJson(yesterdayBonus, MoneyUnits::kCashDecimals)},
        {pools::kMinAmount, kDefaultMinAmount},
        {pools::kMaxAmount, kDefaultMaxAmount},
        {pools::kRate, kDefaultRate},
        {pools::kCurTime, nowMs / 1000},
        {pools::kIsLocalZone, 0},
    };
    if (auto it = account.admin.find(pools::kAdminMember); it != account.admin.end() && it->is_object())
        for (const auto& [name, value] : it->items()) data[name] = value;
    return data;
}

Reply Record(RequestContext& ctx) {
    const Account& account = *ctx.account();
    int64_t nowMs = RequestContext::NowMs();
    int64_t today = ServerDayStartMs(nowMs);
    auto coins = RebateCoins(ctx.store(), account.userId);
    std::optional<int64_t> todayBonus, yesterdayBonus;
    std::optional<bool> taken;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        todayBonus = RebateBonusOfDay(db, account, today);
        yesterdayBonus = RebateBonusOfDay(db, account, today - kServerDayMs);
        taken = TakenOn(db, account.userId, today);
        return true;
    });
    if (!ok || !coins || !todayBonus || !yesterdayBonus || !taken)
        return Reply::Fail(protocol::kServerError, "database error", 500);
    return Reply::Ok(RecordOf(account, *coins, *todayBonus, *yesterdayBonus, *taken, nowMs));
}

// The bonus pool's cash-out: yesterday's bonus at the day's rate, once a server day, when it
// reaches the least amount (the client's rule); the asked amount is not read.
WithdrawSource BonusPoolSource() {
    WithdrawSource source{.name = kBonusPoolSource, .ownAmount = true};
    source.debitKey = [](const WithdrawRequest&) { return DayKey(ServerDayStartMs(RequestContext::NowMs())); };
    source.credited = [](const WithdrawRequest&) -> std::optional<int64_t> { return std::nullopt; };
    source.pay = [](const WithdrawRequest& r) {
        int64_t nowMs = RequestContext::NowMs();
        int64_t today = ServerDayStartMs(nowMs);
        auto yesterday = RebateBonusOfDay(r.db, r.account, today - kServerDayMs);
        WithdrawDecision refused{.code = wire::withdraw::kNotWithdrawableCode, .message = "bonus not withdrawable"};
        if (!yesterday) return refused;
        nlohmann::json record = RecordOf(r.account, 0, 0, *yesterday, false, nowMs);
        const auto& take = record[pools::kTake];
        bool taken = take.is_boolean() ? take.get<bool>() : take.get<int64_t>() != 0;
        double bonus = record[pools::kYesterdayBonus].get<double>();
        int64_t rate = record[pools::kRate].get<int64_t>();
        double minAmount = record[pools::kMinAmount].get<double>();
        if (taken || rate <= 0 || bonus <= 0) return refused;
        double cash = bonus / static_cast<double>(rate);
        if (cash < minAmount) return refused;
        int64_t cents = std::llround(cash * 100.0);
        if (cents <= 0) return refused;
        return WithdrawDecision{.cents = cents};
    };
    return source;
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
            good = integer(member, 0, INT32_MAX);  // 0: no cash (the client shows none)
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
    AddWithdrawSource(routes, BonusPoolSource());
    routes.Add({.method = "GET", .path = wire::kBonusPoolPath,
                .handler = [](RequestContext& ctx) { return Record(ctx); }});
}

}  // namespace reward_server
