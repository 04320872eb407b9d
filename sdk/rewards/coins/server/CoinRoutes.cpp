// The coin server: coin systems, coin accounts and the add/subtract ledger operations.
#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "protocol/Coins.h"
#include "server/DefaultConfigs.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

// Here convertCoin is the system's rate, while CoinJson uses the same key for an account's
// converted amount.
nlohmann::json ConfigJson(const CoinSystem& s) {
    return {{"configName", s.configName},
            {"icon", ""},
            {"sysCode", s.sysCode},
            {"withdrawAble", s.withdrawAble},
            {"convertCoin", s.convertCoin}};
}

constexpr int kCoinDecimals = MoneyUnits::kCoinDecimals;
// The longest coin system or coin code a request may name.
constexpr size_t kMaxCodeBytes = 256;

// convertCoin is the balance times the system's rate: 250 coins at a rate of 0.01 give 2.5. It
// multiplies the stored integer as it is, while the other amounts go through MoneyUnits.
nlohmann::json CoinJson(const CoinSystem& s, const CoinAccount& a) {
    return {{"coin", MoneyUnits::ToJson(a.coin, kCoinDecimals)},
            {"sysCode", s.sysCode},
            {"totalAdd", MoneyUnits::ToJson(a.totalAdd, kCoinDecimals)},
            {"convertCoin", static_cast<double>(a.coin) * s.convertCoin},
            {"balance", MoneyUnits::ToText(a.coin, kCoinDecimals, 2)}};
}

// The body's coin system; null with the failure reply set when it is missing or unknown.
const CoinSystem* SystemOf(RequestContext& ctx, Reply& failure) {
    // failure is written only on the paths that return null, so a caller returns it just then and
    // must not use it after a success.
    if (auto body = RequireBody(ctx); !body) {
        failure = body.refusal;
        return nullptr;
    }
    auto sysCode = RequireText(ctx, "sysCode", kMaxCodeBytes);
    if (!sysCode) {
        failure = sysCode.refusal;
        return nullptr;
    }
    const CoinSystem* system = DefaultConfigs::FindCoinSystem(*sysCode);
    if (!system) failure = Reply::Fail(protocol::kNotFound, "unknown coin system");
    return system;
}

// Whether a coinCount is an amount at all: a JSON number, or a text of digits with at most one
// '.' and an optional leading '-'. Whether it is a good amount is MoneyUnits' call.
bool IsAmountShaped(const nlohmann::json& value) {
    if (value.is_number()) return true;
    if (!value.is_string()) return false;
    std::string_view text = value.get_ref<const std::string&>();
    // Only the view is shortened. '-12.5' passes: the sign goes, digits stand at both ends and
    // there is one point. '-', '.5', '5.', '1e5' and '1.2.3' do not.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    int points = 0;
    for (char c : text) {
        if (c == '.') ++points;
        else if (c < '0' || c > '9') return false;
    }
    return points <= 1;
}

// Takes nothing from the request, so each user gets the same list, in DefaultConfigs order.
Reply ConfigList(RequestContext&) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& s : DefaultConfigs::CoinSystems()) list.push_back(ConfigJson(s));
    return Reply::Ok({{protocol::kCoinConfigListKey, list}});
}

Reply UserCoinInfo(RequestContext& ctx) {
    Reply failure;
    const CoinSystem* system = SystemOf(ctx, failure);
    if (!system) return failure;
    // An absent result is answered as a database error, not as an empty account. The handler needs
    // a request that already carries an account.
    auto coin = ctx.store().Coin(ctx.account()->userId, system->sysCode);
    if (!coin) return Reply::Fail(protocol::kServerError, "database error", 500);
    return Reply::Ok({{protocol::kUserCoinKey, CoinJson(*system, *coin)}});
}

Reply UserCoinInfoCode(RequestContext& ctx) {
    Reply failure;
    const CoinSystem* system = SystemOf(ctx, failure);
    if (!system) return failure;
    auto coinCode = RequireText(ctx, "coinCode", kMaxCodeBytes);
    if (!coinCode) return coinCode.refusal;
    auto coin = ctx.store().Coin(ctx.account()->userId, system->sysCode);
    if (!coin) return Reply::Fail(protocol::kServerError, "database error", 500);
    // The account is found by system alone; coinCode is only copied into the reply. These members
    // lie directly in the data and not under kUserCoinKey as in UserCoinInfo.
    nlohmann::json data = CoinJson(*system, *coin);
    data["coinCode"] = *coinCode;
    return Reply::Ok(data);
}

Reply GenerateCoin(RequestContext& ctx) {
    Reply failure;
    const CoinSystem* system = SystemOf(ctx, failure);
    if (!system) return failure;
    // The balance itself is not used: the read only decides between an error and the configuration
    // reply.
    if (!ctx.store().Coin(ctx.account()->userId, system->sysCode))
        return Reply::Fail(protocol::kServerError, "database error", 500);
    return Reply::Ok({{protocol::kCoinConfigKey, ConfigJson(*system)}});
}

// Checks run from the coin system through the texts to the amount, and the ledger is moved only
// after all have passed.
Reply MoveScore(RequestContext& ctx, bool add) {
    Reply failure;
    const CoinSystem* system = SystemOf(ctx, failure);
    if (!system) return failure;
    std::string coinCode, backup;
    if (!ctx.BodyText("coinCode", coinCode)) return Reply::Fail(protocol::kBadRequest, "coinCode missing");
    if (!ctx.BodyText("backup", backup)) return Reply::Fail(protocol::kBadRequest, "backup missing");
    auto count = ctx.Body()->find("coinCount");
    // SystemOf has already refused a request without a body, so Body() can be dereferenced. Badly
    // shaped counts such as 'abc' are a bad request; a well-shaped one that Parse rejects gets
    // kBadAmount below.
    if (count == ctx.Body()->end() || !IsAmountShaped(*count)) return Reply::Fail(protocol::kBadRequest, "bad coinCount");
    // Whole coins from 1 to the limit: anything else would be rounded away or lost.
    std::optional<int64_t> amount = MoneyUnits::Parse(*count, kCoinDecimals);
    if (!amount) return Reply::Fail(protocol::kBadAmount, "coinCount is not a whole number of coins in range");
    LedgerOp op;
    // The route gives the direction through the sign: a count of 5 moves 5 on add and -5 on
    // subtract. op is read only after Ok, as each other result returns at once.
    switch (ctx.store().Move(ctx.account()->userId, system->sysCode, coinCode, backup, add ? *amount : -*amount, op)) {
        case MoveResult::Ok:
            break;
        case MoveResult::Insufficient:
            return Reply::Fail(protocol::kInsufficientCoins, "insufficient coins");
        case MoveResult::Overflow:
            return Reply::Fail(protocol::kBalanceLimit, "the balance would pass its limit");
        case MoveResult::Failed:
            return Reply::Fail(protocol::kServerError, "database error", 500);
    }
    // The figures come from the ledger's record and not from the request. requestNo pads the
    // operation id to ten digits, so 42 becomes CL0000000042; a longer id is kept whole.
    return Reply::Ok({{"optCoin", MoneyUnits::ToJson(op.amount, kCoinDecimals)},
                      {"userCoin", ConfigJson(*system)},
                      {"userCoinDetail",
                       {{"backup", op.backup},
                        {"requestNo", fmt::format("CL{:010d}", op.opId)},
                        {"beforeCoin", MoneyUnits::ToJson(op.before, kCoinDecimals)},
                        {"actualCoin", MoneyUnits::ToJson(op.after, kCoinDecimals)},
                        {"operateCoin", MoneyUnits::ToJson(op.amount, kCoinDecimals)}}}});
}

}  // namespace

void RegisterCoinRoutes(RouteTable& routes) {
    routes.Add({.path = protocol::kCoinConfigListPath, .handler = ConfigList});
    routes.Add({.path = protocol::kUserCoinInfoPath, .handler = UserCoinInfo});
    routes.Add({.path = protocol::kUserCoinInfoCodePath, .handler = UserCoinInfoCode});
    routes.Add({.path = protocol::kGenerateCoinPath, .handler = GenerateCoin});
    // The two routes that call Move are the ones marked atomic.
    routes.Add({.path = protocol::kAddScorePath, .atomic = true, .handler = [](RequestContext& ctx) { return MoveScore(ctx, true); }});
    routes.Add({.path = protocol::kSubScorePath, .atomic = true, .handler = [](RequestContext& ctx) { return MoveScore(ctx, false); }});
}

}  // namespace reward_server
