// The advert rebate: what a finished rewarded advert earns. Both forms are signed claims.

#include "protocol/Ads.h"
#include "sdk/rewards/ads/server/RebateBalances.h"
#include "server/AdminSetting.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

// Members of this family (protocol/Ads.md); its path is in protocol/Ads.h.
using namespace ::wire::ads;
constexpr size_t kMaxGameCode = 64;
// The rebate balances are accounts of the store of their own, out of reach of the coin routes.
// Cash is kept per currency: an account whose country (and so currency) changes starts that
// currency's balance, and one currency's amount is never added to another's.
constexpr const char* kRebateCoinSystem = "ad_rebate";
constexpr const char* kRebateBonusSystem = "ad_rebate_bonus";

std::string BonusSystemOf(const Account& account) { return std::string(kRebateBonusSystem) + "_" + account.currency; }
constexpr const char* kLedgerNote = "advert rebate";
constexpr int kCoinDecimals = MoneyUnits::kCoinDecimals;
constexpr int kBonusDecimals = MoneyUnits::kCashDecimals;

struct RebateSetting {
    int64_t addCoin = 100;  // whole coins
    int64_t addBonus = 0;   // cents
    bool asText = false;
};

// The setting was checked on the way in; a value that does not read keeps its default.
RebateSetting SettingOf(const Account& account) {
    RebateSetting s;
    auto it = account.admin.find("adRebate");
    if (it == account.admin.end() || !it->is_object()) return s;
    if (auto coin = it->find(kAddCoinKey); coin != it->end())
        s.addCoin = MoneyUnits::Parse(*coin, kCoinDecimals, true).value_or(s.addCoin);
    if (auto bonus = it->find(kAddBonusKey); bonus != it->end())
        s.addBonus = MoneyUnits::Parse(*bonus, kBonusDecimals, true).value_or(s.addBonus);
    s.asText = it->value("asText", s.asText);
    return s;
}

// The balance of a rebate account after adding `amount` units (nothing added when it is 0);
// nullopt with the failure set.
std::optional<int64_t> Credit(RequestContext& ctx, const std::string& system, const std::string& gameCode,
                              int64_t amount, Reply& failure) {
    if (amount <= 0) {
        auto coin = ctx.store().Coin(ctx.account()->userId, system);
        if (!coin) failure = Reply::Fail(protocol::kServerError, "database error", 500);
        return coin ? std::optional<int64_t>(coin->coin) : std::nullopt;
    }
    LedgerOp op;
    switch (ctx.store().Move(ctx.account()->userId, system, gameCode, kLedgerNote, amount, op)) {
        case MoveResult::Ok:
            return op.after;
        case MoveResult::Overflow:
            failure = Reply::Fail(protocol::kBalanceLimit, "the balance would pass its limit");
            return std::nullopt;
        default:
            failure = Reply::Fail(protocol::kServerError, "database error", 500);
            return std::nullopt;
    }
}

Reply Rebate(RequestContext& ctx, bool post) {
    std::string gameCode;
    if (post) {
        const nlohmann::json* body = ctx.Body();
        if (!body) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
        auto data = body->find(protocol::kData);
        if (data == body->end() || !data->is_object()) return Reply::Fail(protocol::kBadRequest, "data missing");
        auto code = data->find(kGameCodeKey);
        if (code == data->end() || !code->is_string() || code->get_ref<const std::string&>().empty() ||
            code->get_ref<const std::string&>().size() > kMaxGameCode)
            return Reply::Fail(protocol::kBadRequest, "bad gameCode");
        gameCode = code->get<std::string>();
    }
    RebateSetting setting = SettingOf(*ctx.account());
    Reply failure;
    auto coins = Credit(ctx, kRebateCoinSystem, gameCode, setting.addCoin, failure);
    if (!coins) return failure;
    auto value = [&](int64_t units, int decimals) -> nlohmann::json {
        if (setting.asText) return MoneyUnits::ToText(units, decimals);
        return MoneyUnits::ToJson(units, decimals);
    };
    nlohmann::json data = {{kAddCoinKey, value(setting.addCoin, kCoinDecimals)},
                           {kCoinsKey, value(*coins, kCoinDecimals)}};
    if (setting.addBonus > 0) {
        if (!Credit(ctx, BonusSystemOf(*ctx.account()), gameCode, setting.addBonus, failure)) return failure;
        // The bonus is the server day's: the bonus pool pays yesterday's and counts today's.
        auto today = RebateBonusOfDay(ctx.store(), *ctx.account(), ServerDayStartMs(RequestContext::NowMs()));
        if (!today) return Reply::Fail(protocol::kServerError, "database error", 500);
        data[kAddBonusKey] = value(setting.addBonus, kBonusDecimals);
        data[kBonusKey] = value(*today, kBonusDecimals);
    }
    return Reply::Ok(data);
}

constexpr int64_t kMaxRebateSetting = 1'000'000'000;

// The admin setting's "adRebate": whole coins and whole cents from 0 to 10^9, and whether they
// travel as texts.
bool ValidateAdRebate(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "adRebate is not an object";
        return false;
    }
    for (const auto& [name, member] : value.items()) {
        bool good = false;
        if (name == "addCoin" || name == "addBonus") {
            // 10^9 coins, or 10^9 in cash counted in cents.
            bool coin = name == "addCoin";
            good = member.is_number() &&
                   MoneyUnits::Parse(member, coin ? MoneyUnits::kCoinDecimals : MoneyUnits::kCashDecimals, true,
                                     coin ? kMaxRebateSetting : kMaxRebateSetting * 100)
                       .has_value();
        }
        else if (name == "asText")
            good = member.is_boolean();
        else {
            error = "adRebate has unknown member '" + name + "'";
            return false;
        }
        if (!good) {
            error = "adRebate has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

int64_t ServerDayStartMs(int64_t nowMs) {
    int64_t day = nowMs / kServerDayMs - (nowMs % kServerDayMs < 0 ? 1 : 0);
    return day * kServerDayMs;
}

std::optional<int64_t> RebateCoins(AccountStore& store, int64_t userId) {
    auto coin = store.Coin(userId, kRebateCoinSystem);
    return coin ? std::optional<int64_t>(coin->coin) : std::nullopt;
}

std::optional<int64_t> RebateBonusOfDay(AccountStore& store, const Account& account, int64_t dayStartMs) {
    return store.CreditedBetween(account.userId, BonusSystemOf(account), dayStartMs, dayStartMs + kServerDayMs);
}

void RegisterAdRebateRoutes(RouteTable& routes) {
    routes.AddSettingMember("adRebate", ValidateAdRebate);
    routes.Add({.path = protocol::kAdRebatePath, .signedHeader = true, .atomic = true,
                .handler = [](RequestContext& ctx) { return Rebate(ctx, true); }});
    routes.Add({.method = "GET", .path = protocol::kAdRebatePath, .signedHeader = true, .atomic = true,
                .handler = [](RequestContext& ctx) { return Rebate(ctx, false); }});
}

}  // namespace reward_server
