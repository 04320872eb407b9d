// The points mall: its page record, its daily sign-in (shared with the currency mall), the
// novice task's coin reward, and the mall items' payout rule in the cash-out.

#include <cmath>
#include <ctime>

#include "protocol/Malls.h"
#include "sdk/extends/malls/server/MallOffers.h"
#include "sdk/rewards/ads/server/RebateBalances.h"
#include "sdk/rewards/withdraw/server/WithdrawSources.h"
#include "server/AdminSetting.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

namespace malls = wire::malls;

constexpr int64_t kDefaultNoviceCoins = 50;
constexpr int kDefaultRate = 100;
// A mall payout's debit key: the item id and its redemption number, so each redemption up to
// the item's limit is a payout of its own and a replay of one pays nothing.
constexpr int64_t kRedemptionsPerItem = 1'000'000;
// A hundred years, so in practice a claim does not lapse. Starting from int64_t matters: the
// product is 3153600000, which a 32-bit int can't hold.
constexpr int64_t kClaimKeepSeconds = int64_t{100} * 365 * 86400;

// The currency mall makes the same table with its own statement, and whichever runs first defines
// it, so the columns must stay alike in both. The UNIQUE pair gives one row per user and day,
// which lets a row count stand for days signed in.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS mall_signs(
  user_id INTEGER NOT NULL,
  day INTEGER NOT NULL,
  UNIQUE(user_id, day));
)sql";

using mall_offers::Item;
using mall_offers::Task;

// The mall's items unless the admin setting gives its own: a new-user cash item, cash items
// with the four special tasks and another, a gift card and a goods item.
nlohmann::json DefaultItems() {
    using A = nlohmann::json::array_t;
    // An id is also the high part of a payout's debit key, so giving an item a new id starts its
    // redemption count from zero, and reusing an id inherits the old item's count.
    return nlohmann::json::array({
        Item(1, 1, 0.1, 1, A{Task(malls::kSignTask, "Sign in", 1)}, "New user cash", 3, 1),
        Item(2, 1, 0.5, 3, A{Task(malls::kAdNumTask, "Watch videos", 5), Task(malls::kGameLevelTask, "Pass levels", 3)},
             "Cash"),
        Item(3, 1, 1, 2, A{Task(malls::kSignTask, "Sign in", 3), Task(malls::kInviteTask, "Invite a friend", 1)},
             "Cash"),
        Item(4, 1, 5, 1, A{Task("daily_task", "Finish daily tasks", 2)}, "Cash"),
        Item(5, 2, 2, 2, A{Task(malls::kAdNumTask, "Watch videos", 2)}, "Gift card"),
        Item(6, 3, 3, 1, A{Task(malls::kGameLevelTask, "Pass levels", 5)}, "Headphones"),
    });
}

const nlohmann::json& SettingOf(const Account& account) {
    // Static because the function returns a reference, which must outlive the call.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = account.admin.find(malls::kAdminMember);
    return it != account.admin.end() && it->is_object() ? *it : empty;
}

nlohmann::json ItemsOf(const Account& account) {
    const nlohmann::json& setting = SettingOf(account);
    auto it = setting.find("items");
    // An array in the setting wins even when empty, which gives a mall with no items. The result
    // is a copy, which lets Page fill in per-user values without touching the account.
    return it != setting.end() && it->is_array() ? *it : DefaultItems();
}

// The pointer goes into `items`, so the caller must keep that array alive while using it. An item
// with no id reads as -1.
const nlohmann::json* FindItem(const nlohmann::json& items, int64_t id) {
    for (const auto& item : items)
        if (item.value("id", int64_t{-1}) == id) return &item;
    return nullptr;
}

// The number of this account's sign-ins, and whether one was made on the server day `day`.
struct Signs {
    int64_t count = 0;
    bool today = false;
};
// Counts all sign-ins, not a run of days in a row. Null means the database failed, which callers
// must not take for zero sign-ins.
std::optional<Signs> SignsOf(SqliteDb& db, int64_t userId, int64_t day) {
    if (!db.Exec(kSchema)) return std::nullopt;
    Signs out;
    auto q = db.Query("SELECT day FROM mall_signs WHERE user_id = ?", userId);
    while (q.Step()) {
        ++out.count;
        out.today = out.today || q.Int(0) == day;
    }
    if (q.failed()) return std::nullopt;
    return out;
}

// A whole day number, not a date. The currency mall works it out the same way for the shared
// table, so a change here alone would stop its `today` from matching.
int64_t Today() { return ServerDayStartMs(RequestContext::NowMs()) / kServerDayMs; }

Reply DatabaseError() { return Reply::Fail(protocol::kServerError, "database error", 500); }

// What a mall item's redemption pays: its own price, while it is under its limit.
WithdrawSource MallSource() {
    WithdrawSource source{.name = malls::kMallSource};
    auto redemptions = [](const WithdrawRequest& r) -> int64_t {
        // Redemptions are counted from the keys of payouts already made, by dividing the number
        // part away: 3000000 and 3000001 both give 3, so item 3 has two.
        auto paid = PayoutsOf(r.db, r.account.userId, r.source);
        int64_t n = 0;
        if (paid)
            for (int64_t key : paid->keys) n += key / kRedemptionsPerItem == r.amountId;
        return n;
    };
    source.debitKey = [redemptions](const WithdrawRequest& r) {
        // The count so far is the next number: item 3 with two payouts gets 3000002.
        return r.amountId * kRedemptionsPerItem + redemptions(r);
    };
    source.pay = [redemptions](const WithdrawRequest& r) {
        nlohmann::json items = ItemsOf(r.account);
        const nlohmann::json* item = FindItem(items, r.amountId);
        // Refusing a negative id also stops a request for -1 from matching an item that has no id.
        if (!item || r.amountId < 0 || r.amountId >= kRedemptionsPerItem)
            return WithdrawDecision{.code = malls::kNoSuchItemCode, .message = "no such mall item"};
        // Prices are in whole units and requests in cents; rounding absorbs float error, as 0.29 *
        // 100 falls just under 29.
        if (std::llround(item->value("amount", 0.0) * 100.0) != r.cents)
            return WithdrawDecision{.code = malls::kNoSuchItemCode, .message = "not the item's price"};
        if (redemptions(r) >= item->value("maxWithdrawTimes", 0))
            return WithdrawDecision{.code = malls::kItemLimitCode, .message = "the item's limit is reached"};
        return WithdrawDecision{.cents = r.cents};
    };
    return source;
}

Reply Page(RequestContext& ctx) {
    const Account& account = *ctx.account();
    const nlohmann::json& setting = SettingOf(account);
    nlohmann::json items = ItemsOf(account);
    int rate = setting.value("rate", kDefaultRate);
    std::optional<int64_t> balance;
    bool sign = false;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        auto signs = SignsOf(db, account.userId, Today());
        auto paid = PayoutsOf(db, account.userId, malls::kMallSource);
        if (!signs || !paid) return false;
        sign = signs->today;
        static const nlohmann::json noSetting = nlohmann::json::object();
        auto withdraw = account.admin.find("withdraw");
        const nlohmann::json& withdrawSetting =
            withdraw != account.admin.end() && withdraw->is_object() ? *withdraw : noSetting;
        WithdrawRequest request{db, account, withdrawSetting, malls::kMallSource, 0, 0};
        auto opening = WithdrawSources::OpeningCents(request);
        // An opening balance that can't be had counts as 0, and payouts above the opening show as
        // 0 rather than a negative balance.
        balance = std::max<int64_t>(0, opening.value_or(0) - paid->cents);
        for (auto& item : items) {
            int64_t id = item.value("id", int64_t{-1});
            int64_t times = 0;
            for (int64_t key : paid->keys) times += key / kRedemptionsPerItem == id;
            // A non-zero count given by the setting is shown as it is; the default items carry 0
            // and get the counted payouts. The limit in MallSource goes by the payouts alone.
            if (!item.contains("withdrawTimes") || item["withdrawTimes"] == 0) item["withdrawTimes"] = times;
            // Only sign-in tasks get their progress here; other tasks keep the value the item came
            // with.
            if (auto tasks = item.find("tasks"); tasks != item.end() && tasks->is_array())
                for (auto& task : *tasks)
                    if (task.value("gameCode", "") == malls::kSignTask) task["currentLevel"] = signs->count;
        }
        return true;
    });
    if (!ok) return DatabaseError();
    double amount = static_cast<double>(*balance) / 100.0;
    return Reply::Ok({{"amount", amount},
                      {"coin", amount * rate},
                      {"sign", sign},
                      {"withdrawItems", items},
                      {"withdrawType", setting.value("withdrawType", "paypal")},
                      {"withdrawTypeIcon", ""},
                      {"rate", rate},
                      {"exchange", 0}});
}

Reply Sign(RequestContext& ctx) {
    const Account& account = *ctx.account();
    Reply reply;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        int64_t today = Today();
        auto signs = SignsOf(db, account.userId, today);
        if (!signs) return false;
        // A second sign-in is an answer, not a database failure, so the lambda returns true and
        // the reply carries the refusal.
        if (signs->today) {
            reply = Reply::Fail(malls::kSignedTodayCode, "signed in today already");
            return true;
        }
        if (!db.Query("INSERT INTO mall_signs(user_id, day) VALUES(?, ?)", account.userId, today).Run()) return false;
        // `signs` was read before the insert, hence the + 1: three earlier days give day 4.
        reply = Reply::Ok({{malls::kDay, signs->count + 1}, {malls::kSignResult, true}});
        return true;
    });
    return ok ? reply : DatabaseError();
}

Reply NoviceCoin(RequestContext& ctx) {
    const Account& account = *ctx.account();
    int64_t coins = SettingOf(account).value("noviceCoin", kDefaultNoviceCoins);
    std::string key = "novice-coin:" + std::to_string(account.userId);
    int64_t now = RequestContext::NowMs() / 1000;
    // The claim and its credit are one transaction: a refused credit leaves no claim behind.
    bool taken = false;
    bool ok = ctx.store().Transaction([&](SqliteDb&) {
        // Null is a database failure, false a claim made earlier; only the first ends as a
        // database error.
        auto first = ctx.store().RecordClaim(key, now + kClaimKeepSeconds, now);
        if (!first) return false;
        if (!*first) {
            taken = true;
            return true;
        }
        LedgerOp op;
        // With coins set to 0 nothing is moved, yet the claim stays recorded, so raising the
        // setting later gives this account nothing.
        return coins <= 0 ||
               ctx.store().Move(account.userId, "ad_rebate", "NoviceTask", "novice coins", coins, op) == MoveResult::Ok;
    });
    if (!ok) return DatabaseError();
    if (taken) return Reply::Fail(malls::kCoinTakenCode, "novice coins taken already");
    auto balance = RebateCoins(ctx.store(), account.userId);
    if (!balance) return DatabaseError();
    return Reply::Ok({{malls::kReward, std::to_string(coins)}, {malls::kBalance, std::to_string(*balance)}});
}

// The admin setting's "malls": the items (an array replacing the default), the coin rate (at
// least 1), the payout kind and the novice coins (0 to 10^9).
bool ValidateMalls(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "malls is not an object";
        return false;
    }
    // Members are optional, as the readers above fall back to defaults, but an unknown name is
    // refused, so a new member needs a branch here before it can be set.
    for (const auto& [name, member] : value.items()) {
        bool good = false;
        if (name == "items") good = member.is_array();
        else if (name == "rate") good = AdminSetting::IntIn(member, 1, 1000000);
        else if (name == "noviceCoin") good = AdminSetting::IntIn(member, 0, 1000000000);
        else if (name == "withdrawType") good = member.is_string();
        else {
            error = "malls has unknown member '" + name + "'";
            return false;
        }
        if (!good) {
            error = "malls has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

// The source registered here must keep the name Page passes to PayoutsOf, or the balance and the
// counts shown would miss the mall's payouts.
void RegisterMallRoutes(RouteTable& routes) {
    routes.AddSettingMember(malls::kAdminMember, ValidateMalls);
    AddWithdrawSource(routes, MallSource());
    routes.Add({.method = "GET", .path = wire::kPointsMallPath, .handler = Page});
    routes.Add({.method = "GET", .path = wire::kRebateSignPath, .handler = Sign});
    routes.Add({.path = wire::kNoviceCoinPath, .handler = NoviceCoin});
}

}  // namespace reward_server
