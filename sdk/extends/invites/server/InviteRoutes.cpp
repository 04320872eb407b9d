// The friend rebate: the page data (the coins to claim, the invited friends ten a page and the
// seconds left in the period) and the claims, once per period and coin type, credited to the
// advert rebate's coin balance. What the friends earned comes from the admin setting's
// "invites" member.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "protocol/Invites.h"
#include "protocol/Withdraw.h"
#include "sdk/rewards/withdraw/server/WithdrawSources.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

using namespace ::wire::invites;
// OldPaid and the debit key look for this value in the source column of withdraw_payouts, and the
// withdraw source is registered under it. The three must agree, or payouts would not count against
// the accrued cash.
constexpr const char* kOldInvitedSource = "old_invited";

// Data and Claim run this inside their own transaction before touching the table, so it comes into
// being on first use. The UNIQUE triple backs the once-per-period rule: a second insert of the
// same claim fails even if the lookup before it found nothing.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS friend_rebate_claims(
  user_id INTEGER NOT NULL,
  period INTEGER NOT NULL,
  coin_type TEXT NOT NULL,
  UNIQUE(user_id, period, coin_type));
)sql";

// The result is a reference into the account's settings, or to a static empty object when the
// member is absent or of the wrong type. Callers can therefore read keys without a null check and
// get their fallbacks, but must not keep the reference longer than the account.
const nlohmann::json& Rebate(const Account& account) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = account.admin.find(kSettingMember);
    if (it == account.admin.end() || !it->is_object()) return empty;
    auto rebate = it->find("rebate");
    return rebate != it->end() && rebate->is_object() ? *rebate : empty;
}

// A number stored as a float, such as 5.0, is not an integer to the JSON library and yields the
// fallback.
int IntOf(const nlohmann::json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

double NumberOf(const nlohmann::json& object, const char* key, double fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

// Rounds to whole coins, halves away from zero, and never goes negative: 12.5 gives 13 and -3
// gives 0.
int64_t Coins(const nlohmann::json& rebate, const char* key, double fallback) {
    return std::max<int64_t>(0, std::llround(NumberOf(rebate, key, fallback)));
}

int QueryInt(const RequestContext& ctx, const char* key, int fallback) {
    const auto& request = ctx.request();
    if (!request.has_param(key)) return fallback;
    const std::string text = request.get_param_value(key);
    try {
        size_t used = 0;
        int value = std::stoi(text, &used);
        // stoi stops at the first character that is no digit, so the whole text must have been
        // used: "12abc" uses 2 of 5 characters and gives the fallback. Empty or out-of-range text
        // throws and ends in the same fallback.
        return used == text.size() ? value : fallback;
    } catch (...) {
        return fallback;
    }
}

bool Claimed(SqliteDb& db, int64_t user, int period, const char* type) {
    return db.Query("SELECT 1 FROM friend_rebate_claims WHERE user_id = ? AND period = ? AND coin_type = ?", user,
                    period, type)
        .Step();
}

Reply DatabaseError() { return Reply::Fail(protocol::kServerError, "database error", 500); }

Reply Data(RequestContext& ctx) {
    const Account& account = *ctx.account();
    const nlohmann::json& rebate = Rebate(account);
    // Claims are stored under this number, so both coin types open again when the setting's period
    // changes, not by the passing of time here.
    const int period = IntOf(rebate, "period", 1);
    const int page = std::max(1, QueryInt(ctx, kPageNumKey, 1));
    const int size = std::clamp(QueryInt(ctx, kPageSizeKey, 10), 1, 100);
    const int friends = std::max(0, IntOf(rebate, "friends", 0));
    bool adTaken = false, inviteTaken = false;
    // Both flags are read in one transaction, so the page shows the two claims as of the same
    // moment.
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        adTaken = Claimed(db, account.userId, period, kAdCoinType);
        inviteTaken = Claimed(db, account.userId, period, kInviteCoinType);
        return true;
    });
    if (!ok) return DatabaseError();
    nlohmann::json rows = nlohmann::json::array();
    // The index is widened to 64 bits before multiplying, so a huge page number cannot overflow
    // and just gives no rows. Each row depends on its index alone: page 2 of 10 with 13 friends
    // runs i from 10 to 12, and i = 10 gives id 200010, num 4 and coin 10.
    for (int64_t i = int64_t{page - 1} * size; i < std::min<int64_t>(friends, int64_t{page} * size); ++i)
        rows.push_back({{"userId", fmt::format("{}", 200000 + i)}, {"num", static_cast<int>(i % 7) + 1},
                        {"coin", static_cast<double>((i % 5) + 1) * 10}});
    // A claimed type shows 0 coins beside its taken flag. The fallbacks 120 and 300 are the ones
    // Claim pays by, and must be changed in both places or the page would promise another sum than
    // the claim credits.
    return Reply::Ok({{"adCoin", adTaken ? 0 : Coins(rebate, "adCoin", 120)},
                      {"adCoinTake", adTaken},
                      {"inviteCoin", inviteTaken ? 0 : Coins(rebate, "inviteCoin", 300)},
                      {"inviteCoinTake", inviteTaken},
                      {"invitedAdRebates", std::move(rows)},
                      {"invitedUserNum", friends},
                      {"needAdNum", IntOf(rebate, "needAdNum", 10)},
                      {"timeLeft", IntOf(rebate, "timeLeft", 3600)},
                      {"yesterdayInviteNum", IntOf(rebate, "yesterdayInviteNum", 0)}});
}

// {"data": {"coinType": type}}: once per period and type; nothing to claim pays 0 and still
// counts as the period's claim.
Reply Claim(RequestContext& ctx) {
    const Account& account = *ctx.account();
    const nlohmann::json* body = ctx.Body();
    const nlohmann::json* data = body && body->contains(protocol::kData) ? &(*body)[protocol::kData] : nullptr;
    // The tests run left to right, and each makes the next one valid: indexing a const JSON object
    // with an absent key is undefined, so contains comes first.
    if (!data || !data->is_object() || !data->contains(kCoinTypeKey) || !(*data)[kCoinTypeKey].is_string())
        return Reply::Fail(protocol::kBadRequest, "coinType missing");
    const std::string type = (*data)[kCoinTypeKey].get<std::string>();
    // Maps the player's text to one of the two constants, so only those ever reach the table and
    // the ledger. It also lets the amount be chosen below by comparing pointers.
    const char* known = type == kAdCoinType ? kAdCoinType : type == kInviteCoinType ? kInviteCoinType : nullptr;
    if (!known) return Reply::Fail(protocol::kBadRequest, "coinType unknown");
    const nlohmann::json& rebate = Rebate(account);
    const int period = IntOf(rebate, "period", 1);
    const int64_t coins = known == kAdCoinType ? Coins(rebate, "adCoin", 120) : Coins(rebate, "inviteCoin", 300);
    bool repeat = false;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        if (!db.Exec(kSchema)) return false;
        // A repeat and a database failure both leave the lambda with false. The flag tells them
        // apart, which is why it is tested before ok further down.
        if (Claimed(db, account.userId, period, known)) {
            repeat = true;
            return false;
        }
        return db.Query("INSERT INTO friend_rebate_claims(user_id, period, coin_type) VALUES(?, ?, ?)", account.userId,
                        period, known)
            .Run();
    });
    if (repeat) return Reply::Fail(kClaimedCode, "claimed in this period");
    if (!ok) return DatabaseError();
    const int64_t units = coins;  // whole coins
    std::optional<int64_t> balance;
    // The claim is already recorded when the coins move, so a repeated request meets the row
    // instead of being paid again. The balance stays empty unless the move reports Ok, and that
    // emptiness triggers the undo below.
    if (units > 0) {
        LedgerOp op;
        if (ctx.store().Move(account.userId, kRebateCoinSystem, known, "friend rebate", units, op) == MoveResult::Ok)
            balance = op.after;
    } else if (auto coin = ctx.store().Coin(account.userId, kRebateCoinSystem)) {
        balance = coin->coin;
    }
    if (!balance) {
        // Not paid: the period's claim is taken back, so the player can try again.
        ctx.store().Transaction([&](SqliteDb& db) {
            return db.Query("DELETE FROM friend_rebate_claims WHERE user_id = ? AND period = ? AND coin_type = ?",
                            account.userId, period, known)
                .Run();
        });
        return DatabaseError();
    }
    return Reply::Ok({{"addCoin", MoneyUnits::ToJson(units, MoneyUnits::kCoinDecimals)},
                      {"coin", MoneyUnits::ToJson(*balance, MoneyUnits::kCoinDecimals)}});
}

// ---- the leaderboard and the records ----

// The data is the page's rows in rank order, from the admin member's count ("rankRows").
Reply Rank(RequestContext& ctx) {
    const nlohmann::json& rebate = Rebate(*ctx.account());
    const int page = std::max(1, QueryInt(ctx, kPageNumKey, 1));
    const int size = std::clamp(QueryInt(ctx, kPageSizeKey, 20), 1, 100);
    const int rows = std::max(0, IntOf(rebate, "rankRows", 0));
    nlohmann::json list = nlohmann::json::array();
    // Ranks follow the index: page 2 of 20 starts at i = 20, with id 400020 and num 980.
    for (int64_t i = int64_t{page - 1} * size; i < std::min<int64_t>(rows, int64_t{page} * size); ++i)
        list.push_back({{"userId", fmt::format("{}", 400000 + i)}, {"num", static_cast<int>(1000 - i)}});
    return Reply::Ok(list);
}

// {"coinRecordList": [...]}: the page of the admin member's count ("records"); the kinds
// alternate between the two coin types.
Reply Records(RequestContext& ctx) {
    const nlohmann::json& rebate = Rebate(*ctx.account());
    const int page = std::max(1, QueryInt(ctx, kPageNumKey, 1));
    const int size = std::clamp(QueryInt(ctx, kPageSizeKey, 20), 1, 100);
    const int rows = std::max(0, IntOf(rebate, "records", 0));
    nlohmann::json list = nlohmann::json::array();
    // The values cycle with the index: i = 30 gives id 200000, a change of 10, day 3 and the
    // advert coin type, being even. The day stays within 1 to 28.
    for (int64_t i = int64_t{page - 1} * size; i < std::min<int64_t>(rows, int64_t{page} * size); ++i)
        list.push_back({{"userId", fmt::format("{}", 200000 + i % 10)},
                        {"changeCoin", static_cast<double>((i % 5) + 1) * 10},
                        {"ctime", fmt::format("2027-01-{:02} 10:00:00", 1 + i % 28)},
                        {"operate", i % 2 == 0 ? kAdCoinType : kInviteCoinType}});
    return Reply::Ok({{"coinRecordList", std::move(list)}});
}

// ---- the old-user invitation ----

const nlohmann::json& Old(const Account& account) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = account.admin.find(kSettingMember);
    if (it == account.admin.end() || !it->is_object()) return empty;
    auto old = it->find("old");
    return old != it->end() && old->is_object() ? *old : empty;
}

// Rounding matters because decimal amounts are inexact in binary: 0.29 * 100 comes out just under
// 29, and truncating would lose a cent.
int64_t Cents(double amount) { return std::llround(amount * 100); }

// The cents paid out of the old-user invitation so far.
std::optional<int64_t> OldPaid(SqliteDb& db, int64_t user) {
    // SUM over no rows is NULL, which COALESCE turns into 0. An empty result therefore means that
    // the query itself gave no row, not that nothing was paid.
    auto q = db.Query("SELECT COALESCE(SUM(cents), 0) FROM withdraw_payouts WHERE user_id = ? AND source = ?", user,
                      kOldInvitedSource);
    if (!q.Step()) return std::nullopt;
    return q.Int(0);
}

// The configuration: the admin member's "accrued" cash less what was paid out of it.
Reply OldConfig(RequestContext& ctx) {
    const Account& account = *ctx.account();
    const nlohmann::json& old = Old(account);
    std::optional<int64_t> paid = 0;
    // The lambda returns true even when OldPaid has no answer, so a failed read does not fail the
    // page. With 5.00 accrued and 350 cents paid, 150 cents are left; if the accrued setting drops
    // below what was paid, the amount stops at 0.
    ctx.store().Transaction([&](SqliteDb& db) {
        paid = OldPaid(db, account.userId);
        return true;
    });
    // No payout table yet reads as nothing paid.
    const int64_t left = std::max<int64_t>(0, Cents(NumberOf(old, "accrued", 0)) - paid.value_or(0));
    const int friends = std::max(0, IntOf(old, "friends", 0));
    nlohmann::json rows = nlohmann::json::array();
    // At most 50 friends are listed, while invitedUserNum carries the full count. That count also
    // stands in for rewardInviteNum when the setting has none.
    for (int i = 0; i < std::min(friends, 50); ++i)
        rows.push_back({{"userId", fmt::format("{}", 300000 + i)}, {"num", (i % 4) + 1}, {"amount", 0.5}});
    return Reply::Ok({{"amount", MoneyUnits::ToJson(left, MoneyUnits::kCashDecimals)},
                      {"minAmount", NumberOf(old, "minAmount", 1)},
                      {"invitedUserNum", friends},
                      {"yesterdayInviteNum", IntOf(old, "yesterdayInviteNum", 0)},
                      {"rewardInviteNum", IntOf(old, "rewardInviteNum", friends)},
                      {"singleInviteAmount", NumberOf(old, "singleInviteAmount", 0.5)},
                      {"needAdNum", IntOf(old, "needAdNum", 0)},
                      {"invitedAdRebates", std::move(rows)}});
}

// Every old-user withdrawal carries id 1: each one is paid within the cash accrued, keyed by
// its place among the source's payouts instead of the id, so the second is not a replay of the
// first.
WithdrawSource OldInvitedSource() {
    WithdrawSource source{.name = kOldInvitedSource};
    // This is the whole accrued sum in cents, with earlier payouts not taken off, unlike the
    // amount OldConfig shows.
    source.credited = [](const WithdrawRequest& request) -> std::optional<int64_t> {
        return Cents(NumberOf(Old(request.account), "accrued", 0));
    };
    // With no payouts the key is 1, and after two it is 3. The keys stay distinct only while
    // payout rows are kept, since deleting one would lower the count and bring back a used key.
    source.debitKey = [](const WithdrawRequest& request) -> int64_t {
        auto q = request.db.Query("SELECT COUNT(*) FROM withdraw_payouts WHERE user_id = ? AND source = ?",
                                  request.account.userId, kOldInvitedSource);
        return q.Step() ? q.Int(0) + 1 : 1;
    };
    return source;
}

bool CheckSetting(const nlohmann::json& value, std::string& error) {
    // Either member may be absent, but one that is present must be an object, so an explicit null
    // is refused. The values inside are not checked here; the readers above replace a missing or
    // mistyped one with its fallback.
    if (!value.is_object() || (value.contains("rebate") && !value["rebate"].is_object()) ||
        (value.contains("old") && !value["old"].is_object())) {
        error = std::string(kSettingMember) + " and its rebate and old members are objects";
        return false;
    }
    return true;
}

}  // namespace

// The claim, the one route here that reads a body, leaves the method at the route's default, while
// the reading routes name GET. CheckSetting is tied to the same member name that Rebate and Old
// look up.
void RegisterInviteRoutes(RouteTable& routes) {
    routes.Add({.method = "GET", .path = wire::kFriendRebatePath, .handler = Data});
    routes.Add({.path = wire::kFriendRebateClaimPath, .handler = Claim});
    routes.Add({.method = "GET", .path = wire::kOldInvitedPath, .handler = OldConfig});
    routes.Add({.method = "GET", .path = wire::kFriendRebateRankPath, .handler = Rank});
    routes.Add({.method = "GET", .path = wire::kFriendRebateRecordsPath, .handler = Records});
    routes.AddSettingMember(kSettingMember, CheckSetting);
    AddWithdrawSource(routes, OldInvitedSource());
}

}  // namespace reward_server
