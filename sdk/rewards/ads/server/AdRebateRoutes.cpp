// The advert rebate: what a finished rewarded advert earns. Both forms are signed claims.
#include <fmt/format.h>

#include "server/AdminSetting.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

// Wire texts of this family (server/PROTOCOL.md, "Advert rebate").
constexpr const char* kAdRebatePath = "/api/ad/rebate";
constexpr const char* kGameCodeKey = "gameCode";
constexpr const char* kAddCoinKey = "addCoin";
constexpr const char* kCoinsKey = "coins";
constexpr const char* kAddBonusKey = "addBonus";
constexpr const char* kBonusKey = "bonus";
constexpr size_t kMaxGameCode = 64;
// The rebate balances are accounts of the store of their own, out of reach of the coin routes.
constexpr const char* kRebateCoinSystem = "ad_rebate";
constexpr const char* kRebateBonusSystem = "ad_rebate_bonus";
constexpr const char* kLedgerNote = "advert rebate";

struct RebateSetting {
    double addCoin = 100;
    double addBonus = 0;
    bool asText = false;
};

RebateSetting SettingOf(const Account& account) {
    RebateSetting s;
    auto it = account.admin.find("adRebate");
    if (it == account.admin.end() || !it->is_object()) return s;
    s.addCoin = it->value(kAddCoinKey, s.addCoin);
    s.addBonus = it->value(kAddBonusKey, s.addBonus);
    s.asText = it->value("asText", s.asText);
    return s;
}

// The balance of a rebate account after adding `amount` (nothing added when it is 0).
std::optional<double> Credit(RequestContext& ctx, const char* system, const std::string& gameCode, double amount) {
    if (amount <= 0) {
        auto coin = ctx.store().Coin(ctx.account()->userId, system);
        return coin ? std::optional<double>(coin->coin) : std::nullopt;
    }
    LedgerOp op;
    if (ctx.store().Move(ctx.account()->userId, system, gameCode, kLedgerNote, amount, op) != MoveResult::Ok)
        return std::nullopt;
    return op.after;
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
    auto coins = Credit(ctx, kRebateCoinSystem, gameCode, setting.addCoin);
    if (!coins) return Reply::Fail(protocol::kServerError, "database error", 500);
    auto value = [&](double v) -> nlohmann::json {
        if (setting.asText) return fmt::format("{}", v);
        return v;
    };
    nlohmann::json data = {{kAddCoinKey, value(setting.addCoin)}, {kCoinsKey, value(*coins)}};
    if (setting.addBonus > 0) {
        auto bonus = Credit(ctx, kRebateBonusSystem, gameCode, setting.addBonus);
        if (!bonus) return Reply::Fail(protocol::kServerError, "database error", 500);
        data[kAddBonusKey] = value(setting.addBonus);
        data[kBonusKey] = value(*bonus);
    }
    return Reply::Ok(data);
}

}  // namespace

void RegisterAdRebateRoutes(RouteTable& routes) {
    routes.Add({.path = kAdRebatePath, .signedHeader = true,
                .handler = [](RequestContext& ctx) { return Rebate(ctx, true); }});
    routes.Add({.method = "GET", .path = kAdRebatePath, .signedHeader = true,
                .handler = [](RequestContext& ctx) { return Rebate(ctx, false); }});
}

}  // namespace reward_server
