// The daily bonus's record: today's share of the pool (server days, UTC), the player's total of
// paid shares, a standing and three other players' rows, and the new-user envelope's offer with
// its eCPM bands. The admin member "dailyBonus" replaces any member.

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

namespace daily = wire::daily;

constexpr int64_t kDefaultShareCents = 50;
constexpr double kDefaultMinWithdraw = 0.3;
constexpr double kDefaultEnvelope = 1.0;
constexpr double kDefaultRank = 0.12345;
constexpr int kEnvelopeAsCash = 3;
constexpr double kMaxAmount = 1e9;
constexpr const char* kDailyBonusSource = "daily_bonus";

// The payout key of a server day: the share is paid once a day whatever amount id is sent.
int64_t DayKey(int64_t dayStartMs) { return dayStartMs / kServerDayMs; }

bool PayoutsTableExists(SqliteDb& db, bool& exists) {
    auto table = db.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'withdraw_payouts'");
    exists = table.Step();
    return !table.failed();
}

struct PaidSoFar {
    bool shareToday = false;
    int64_t shareCents = 0;
    // The new-user envelope's cash payout: its row is written in the payout's own transaction,
    // so a paid envelope is never offered again and a refused one still is.
    bool envelope = false;
};

// Today's payout made, the cents of every share paid so far and the envelope's payout; false
// on a database error.
bool Payouts(SqliteDb& db, int64_t userId, int64_t todayMs, PaidSoFar& paid) {
    paid = {};
    bool exists = false;
    if (!PayoutsTableExists(db, exists)) return false;
    if (!exists) return true;
    auto envelope = db.Query("SELECT 1 FROM withdraw_payouts WHERE user_id = ? AND source = ?", userId,
                             std::string(wire::withdraw::kNewUserEnvelopeSource));
    paid.envelope = envelope.Step();
    if (envelope.failed()) return false;
    bool& taken = paid.shareToday;
    int64_t& totalCents = paid.shareCents;
    auto today = db.Query("SELECT 1 FROM withdraw_payouts WHERE user_id = ? AND source = ? AND amount_id = ?", userId,
                          std::string(kDailyBonusSource), DayKey(todayMs));
    taken = today.Step();
    if (today.failed()) return false;
    auto total = db.Query("SELECT COALESCE(SUM(cents), 0) FROM withdraw_payouts WHERE user_id = ? AND source = ?",
                          userId, std::string(kDailyBonusSource));
    if (!total.Step()) return false;
    totalCents = total.Int(0);
    return true;
}

// Other players' rows: Thai and Cyrillic names of one to three code points, out of rank order.
nlohmann::json RankRows() {
    return nlohmann::json::array({
        {{daily::kDailyBonusTotalAmount, 8.75}, {daily::kName, "ชาย"}, {daily::kRank, 3}},
        {{daily::kDailyBonusTotalAmount, 12.5}, {daily::kName, "Ян"}, {daily::kRank, 1}},
        {{daily::kDailyBonusTotalAmount, 10.0}, {daily::kName, "กข"}, {daily::kRank, 2}},
        {{daily::kDailyBonusTotalAmount, 6.2}, {daily::kName, "Юля"}, {daily::kRank, 4}},
        {{daily::kDailyBonusTotalAmount, 4.0}, {daily::kName, "ก"}, {daily::kRank, 5}},
        {{daily::kDailyBonusTotalAmount, 2.5}, {daily::kName, "Ё"}, {daily::kRank, 6}},
    });
}

// The envelope's eCPM bands: a low band open, a high band refused, the last without a ceiling.
nlohmann::json EcpmBands() {
    return nlohmann::json::array({
        {{daily::kMinECPM, 0}, {daily::kMaxECPM, 20}, {daily::kCanTake, 1}, {"id", 1}},
        {{daily::kMinECPM, 20}, {daily::kMaxECPM, -1}, {daily::kCanTake, 0}, {"id", 2}},
    });
}

nlohmann::json RecordOf(const Account& account, const PaidSoFar& paid, int64_t nowMs) {
    const bool taken = paid.shareToday;
    const int64_t totalCents = paid.shareCents;
    nlohmann::json data = {
        {daily::kIsTakeEnvelope, 0},
        {daily::kEnvelopeVideo, 0},
        {daily::kNewUserEnvelopeAmount, kDefaultEnvelope},
        {daily::kIsTakeBonus, taken ? 1 : 0},
        {daily::kBonusVideo, 0},
        {daily::kDailyBonusAmount, MoneyUnits::ToJson(kDefaultShareCents, MoneyUnits::kCashDecimals)},
        {daily::kDailyBonusTotalAmount, MoneyUnits::ToJson(totalCents, MoneyUnits::kCashDecimals)},
        {daily::kMinWithdrawAmount, kDefaultMinWithdraw},
        {daily::kMyRank, kDefaultRank},
        {daily::kRankList, RankRows()},
        {daily::kCurTime, nowMs / 1000},
        {daily::kIsLocalZone, 0},
        {daily::kEnvelopeRewardType, kEnvelopeAsCash},
        {daily::kEcpmItems, EcpmBands()},
    };
    if (auto it = account.admin.find(daily::kAdminMember); it != account.admin.end() && it->is_object())
        for (const auto& [name, value] : it->items()) data[name] = value;
    // No setting offers a paid envelope again.
    if (paid.envelope) data[daily::kIsTakeEnvelope] = 1;
    return data;
}

Reply Record(RequestContext& ctx) {
    const Account& account = *ctx.account();
    int64_t nowMs = RequestContext::NowMs();
    PaidSoFar paid;
    bool ok =
        ctx.store().Transaction([&](SqliteDb& db) { return Payouts(db, account.userId, ServerDayStartMs(nowMs), paid); });
    if (!ok) return Reply::Fail(protocol::kServerError, "database error", 500);
    return Reply::Ok(RecordOf(account, paid, nowMs));
}

// The share's cash-out: the day's own share, once a server day, when it reaches the least
// amount (the client's rule); the asked amount is not read.
WithdrawSource DailyBonusSource() {
    WithdrawSource source{.name = kDailyBonusSource, .ownAmount = true};
    source.debitKey = [](const WithdrawRequest&) { return DayKey(ServerDayStartMs(RequestContext::NowMs())); };
    source.credited = [](const WithdrawRequest&) -> std::optional<int64_t> { return std::nullopt; };
    source.pay = [](const WithdrawRequest& r) {
        WithdrawDecision refused{.code = wire::withdraw::kNotWithdrawableCode, .message = "share not withdrawable"};
        nlohmann::json record = RecordOf(r.account, PaidSoFar{}, RequestContext::NowMs());
        if (record[daily::kIsTakeBonus].get<int64_t>() != 0) return refused;
        double share = record[daily::kDailyBonusAmount].get<double>();
        if (share <= 0 || share < record[daily::kMinWithdrawAmount].get<double>()) return refused;
        int64_t cents = std::llround(share * 100.0);
        if (cents <= 0) return refused;
        return WithdrawDecision{.cents = cents};
    };
    return source;
}

bool Amount(const nlohmann::json& v) { return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= kMaxAmount; }
bool Integer(const nlohmann::json& v, int64_t lo, int64_t hi) {
    return v.is_number_integer() && v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
}

bool GoodRankRow(const nlohmann::json& row) {
    if (!row.is_object() || row.size() != 3) return false;
    auto total = row.find(daily::kDailyBonusTotalAmount);
    auto name = row.find(daily::kName);
    auto rank = row.find(daily::kRank);
    return total != row.end() && Amount(*total) && name != row.end() && name->is_string() &&
           name->get_ref<const std::string&>().size() <= 64 && rank != row.end() && Integer(*rank, 0, INT32_MAX);
}

bool GoodBand(const nlohmann::json& band) {
    if (!band.is_object()) return false;
    auto id = band.find("id");
    if (band.size() != (id == band.end() ? 3u : 4u) || (id != band.end() && !Integer(*id, 0, INT32_MAX))) return false;
    auto lo = band.find(daily::kMinECPM);
    auto hi = band.find(daily::kMaxECPM);
    auto take = band.find(daily::kCanTake);
    return lo != band.end() && lo->is_number() && hi != band.end() && hi->is_number() && take != band.end() &&
           Integer(*take, 0, 1);
}

bool GoodList(const nlohmann::json& v, bool (*row)(const nlohmann::json&)) {
    if (!v.is_array() || v.size() > 50) return false;
    for (const auto& item : v)
        if (!row(item)) return false;
    return true;
}

// The admin setting's "dailyBonus": values that replace the computed record's members.
bool ValidateDailyBonusSetting(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "dailyBonus is not an object";
        return false;
    }
    for (const auto& [name, member] : value.items()) {
        bool good = false;
        if (name == daily::kNewUserEnvelopeAmount || name == daily::kDailyBonusAmount ||
            name == daily::kDailyBonusTotalAmount || name == daily::kMinWithdrawAmount)
            good = Amount(member);
        else if (name == daily::kIsTakeEnvelope || name == daily::kEnvelopeVideo || name == daily::kIsTakeBonus ||
                 name == daily::kBonusVideo || name == daily::kIsLocalZone)
            good = Integer(member, 0, 1);
        else if (name == daily::kEnvelopeRewardType)
            good = Integer(member, 0, 9);
        else if (name == daily::kMyRank)
            good = member.is_number() && member.get<double>() >= 0 && member.get<double>() <= 1;
        else if (name == daily::kCurTime)
            good = Integer(member, 0, INT64_MAX / 1000);
        else if (name == daily::kRankList)
            good = GoodList(member, GoodRankRow);
        else if (name == daily::kEcpmItems)
            good = GoodList(member, GoodBand);
        else {
            error = "dailyBonus has unknown member '" + name + "'";
            return false;
        }
        if (!good) {
            error = "dailyBonus has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

void RegisterDailyBonusRoutes(RouteTable& routes) {
    routes.AddSettingMember(daily::kAdminMember, ValidateDailyBonusSetting);
    AddWithdrawSource(routes, DailyBonusSource());
    routes.Add({.method = "POST", .path = wire::kDailyBonusPath,
                .handler = [](RequestContext& ctx) { return Record(ctx); }});
}

}  // namespace reward_server
