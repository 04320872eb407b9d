// The currency mall: its page record for the player's game coins, and its offers' payout rule
// in the cash-out (each payout spends the offer's price in game coins).

#include <cmath>

#include "protocol/Malls.h"
#include "sdk/extends/malls/server/MallOffers.h"
#include "protocol/Withdraw.h"
#include "sdk/rewards/ads/server/RebateBalances.h"
#include "sdk/rewards/coins/server/GameCoins.h"
#include "sdk/rewards/withdraw/server/WithdrawSources.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

namespace malls = wire::malls;
namespace currency = wire::currency;

// A payout's debit key: the offer id and its redemption number (as the points mall keys its
// items), so each redemption up to the limit pays once and a replay pays nothing.
constexpr int64_t kRedemptionsPerOffer = 1'000'000;
constexpr double kDefaultExchange = 0.01;
constexpr const char* kDefaultWithdrawType = "paypal";
constexpr const char* kDefaultIcon = "";
constexpr double kMaxExchange = 1e6;
// The largest balance a page request may name (the game coin's limit).
constexpr double kMaxGameCoin = 1e15;

using mall_offers::Item;
using mall_offers::Task;

// The offers unless the admin setting gives its own: a new-user cash offer, cash offers with
// the three special tasks and another, one that skips the balance check, a gift card, goods and
// an offer of a kind the page does not show.
nlohmann::json DefaultOffers() {
    using A = nlohmann::json::array_t;
    return nlohmann::json::array({
        Item(1, 1, 0.3, 1, A{Task(malls::kSignTask, "Sign in", 1)}, "New user cash", 3),
        Item(2, 1, 1, 3, A{Task(malls::kGameLevelTask, "Pass levels", 5)}, "Cash"),
        Item(3, 1, 2, 2, A{Task(malls::kSignTask, "Sign in", 3), Task(malls::kInviteTask, "Invite a friend", 1)},
              "Cash"),
        Item(4, 1, 5, 1, A{Task("daily_task", "Finish daily tasks", 2)}, "Cash", 0, 1),
        Item(5, 1, 10, 1, A{}, "Cash"),
        Item(6, 2, 5, 2, A{}, "Gift card"),
        Item(7, 3, 20, 1, A{Task(malls::kGameLevelTask, "Pass levels", 10)}, "Headphones"),
        Item(8, 9, 1, 1, A{}, "Not shown"),
    });
}

const nlohmann::json& SettingOf(const Account& account) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = account.admin.find(currency::kAdminMember);
    return it != account.admin.end() && it->is_object() ? *it : empty;
}

nlohmann::json OffersOf(const Account& account) {
    const nlohmann::json& setting = SettingOf(account);
    auto it = setting.find("items");
    return it != setting.end() && it->is_array() ? *it : DefaultOffers();
}

double ExchangeOf(const Account& account) { return SettingOf(account).value("exchange", kDefaultExchange); }

// The points mall's sign-ins (its table, made when missing): their count, and one today.
struct Signs {
    int64_t count = 0;
    bool today = false;
};
std::optional<Signs> SignsOf(SqliteDb& db, int64_t userId) {
    if (!db.Exec("CREATE TABLE IF NOT EXISTS mall_signs(user_id INTEGER NOT NULL, day INTEGER NOT NULL, "
                 "UNIQUE(user_id, day))"))
        return std::nullopt;
    int64_t today = ServerDayStartMs(RequestContext::NowMs()) / kServerDayMs;
    Signs out;
    auto q = db.Query("SELECT day FROM mall_signs WHERE user_id = ?", userId);
    while (q.Step()) {
        ++out.count;
        out.today = out.today || q.Int(0) == today;
    }
    if (q.failed()) return std::nullopt;
    return out;
}

int64_t RedemptionsOf(const SourcePayouts& paid, int64_t id) {
    int64_t n = 0;
    for (int64_t key : paid.keys) n += key / kRedemptionsPerOffer == id;
    return n;
}

Reply DatabaseError() { return Reply::Fail(protocol::kServerError, "database error", 500); }

Reply Page(RequestContext& ctx) {
    // The two members are the body itself: a body under the data key has neither.
    const nlohmann::json* body = ctx.Body();
    if (!body) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    auto coin = body->find(currency::kGameCoin);
    if (coin == body->end() || !coin->is_number() || !std::isfinite(coin->get<double>()) ||
        coin->get<double>() < 0 || coin->get<double>() > kMaxGameCoin)
        return Reply::Fail(protocol::kBadRequest, "gameCoin is not a number of coins");
    auto level = body->find(currency::kGameLevel);
    if (level == body->end() || !level->is_number_integer() || level->get<int64_t>() < 0 ||
        level->get<int64_t>() > INT32_MAX)
        return Reply::Fail(protocol::kBadRequest, "gameLevel is not a level");
    const Account& account = *ctx.account();
    const nlohmann::json& setting = SettingOf(account);
    nlohmann::json offers = OffersOf(account);
    double exchange = ExchangeOf(account);
    bool sign = false;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        auto signs = SignsOf(db, account.userId);
        auto paid = PayoutsOf(db, account.userId, currency::kSource);
        if (!signs || !paid) return false;
        sign = signs->today;
        for (auto& offer : offers) {
            if (!offer.is_object()) continue;
            offer["withdrawTimes"] = RedemptionsOf(*paid, offer.value("id", int64_t{-1}));
            if (auto tasks = offer.find("tasks"); tasks != offer.end() && tasks->is_array())
                for (auto& task : *tasks) {
                    std::string code = task.value("gameCode", "");
                    if (code == malls::kSignTask) task["currentLevel"] = signs->count;
                    else if (code == malls::kGameLevelTask) task["currentLevel"] = level->get<int64_t>();
                }
        }
        return true;
    });
    if (!ok) return DatabaseError();
    double units = coin->get<double>();
    return Reply::Ok({{"amount", exchange > 0 ? units * exchange : 0},
                      {"coin", units},
                      {"sign", sign},
                      {"withdrawItems", offers},
                      {"withdrawType", setting.value("withdrawType", kDefaultWithdrawType)},
                      {"withdrawTypeIcon", setting.value("withdrawTypeIcon", kDefaultIcon)},
                      {"rate", 1},
                      {"exchange", exchange}});
}

const nlohmann::json* FindOffer(const nlohmann::json& offers, int64_t id) {
    for (const auto& offer : offers)
        if (offer.is_object() && offer.value("id", int64_t{-1}) == id) return &offer;
    return nullptr;
}

// Game coins an offer's price costs: price / exchange, rounded up (a hair of float error is
// not a coin).
int64_t CoinsFor(int64_t cents, double exchange) {
    if (!(exchange > 0)) return 0;
    return static_cast<int64_t>(std::ceil(static_cast<double>(cents) / 100.0 / exchange - 1e-9));
}

WithdrawSource CurrencySource() {
    WithdrawSource source{.name = currency::kSource};
    auto redemptions = [](const WithdrawRequest& r) -> int64_t {
        auto paid = PayoutsOf(r.db, r.account.userId, r.source);
        return paid ? RedemptionsOf(*paid, r.amountId) : 0;
    };
    source.debitKey = [redemptions](const WithdrawRequest& r) {
        return r.amountId * kRedemptionsPerOffer + redemptions(r);
    };
    source.pay = [redemptions](const WithdrawRequest& r) {
        nlohmann::json offers = OffersOf(r.account);
        const nlohmann::json* offer = FindOffer(offers, r.amountId);
        if (!offer || r.amountId < 0 || r.amountId >= kRedemptionsPerOffer)
            return WithdrawDecision{.code = wire::withdraw::kNotWithdrawableCode, .message = "no such offer"};
        if (std::llround(offer->value("amount", 0.0) * 100.0) != r.cents)
            return WithdrawDecision{.code = wire::withdraw::kNotWithdrawableCode, .message = "not the offer's price"};
        if (redemptions(r) >= offer->value("maxWithdrawTimes", 0))
            return WithdrawDecision{.code = wire::withdraw::kNotWithdrawableCode, .message = "the offer's limit is reached"};
        return WithdrawDecision{.cents = r.cents};
    };
    // The game coins are the balance (the page checks them); the cash-out does not.
    source.credited = [](const WithdrawRequest&) { return std::optional<int64_t>(); };
    source.paid = [](const WithdrawRequest& r, int64_t cents) {
        // The device may hold coins the server never saw: the server's total stops at 0.
        return MoveGameCoinsIn(r.db, r.account, -CoinsFor(cents, ExchangeOf(r.account)), true) == GameCoinMove::Ok;
    };
    return source;
}

// The admin setting's "currencyMall": the offers (an array replacing the default), the
// exchange (value of one game coin; 0 or less prices nothing), the payout kind and its icon.
bool ValidateCurrencyMall(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "currencyMall is not an object";
        return false;
    }
    for (const auto& [name, member] : value.items()) {
        bool good = false;
        if (name == "items") good = member.is_array();
        else if (name == "exchange")
            good = member.is_number() && std::abs(member.get<double>()) <= kMaxExchange;
        else if (name == "withdrawType" || name == "withdrawTypeIcon") good = member.is_string();
        else {
            error = "currencyMall has unknown member '" + name + "'";
            return false;
        }
        if (!good) {
            error = "currencyMall has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

void RegisterCurrencyMallRoutes(RouteTable& routes) {
    routes.AddSettingMember(currency::kAdminMember, ValidateCurrencyMall);
    AddWithdrawSource(routes, CurrencySource());
    routes.Add({.path = wire::kCurrencyMallPath, .handler = Page});
}

}  // namespace reward_server
