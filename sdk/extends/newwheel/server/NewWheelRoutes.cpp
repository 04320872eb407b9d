// The new lucky wheel: its segments and its spin. The prize is the server's (an admin member
// picks its kind); coins go to the advert rebate's balance, cash to the wheel's withdrawal
// source.


#include "protocol/NewWheel.h"
#include "sdk/rewards/ads/server/RebateBalances.h"
#include "sdk/rewards/withdraw/server/WheelCash.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

namespace nw = wire::newwheel;

constexpr int kConfigId = 7;
constexpr int kDefaultSegments = 8;
constexpr int64_t kCoinPrize = 50;        // whole coins
constexpr int64_t kCashPrizeCents = 50;   // 0.50
// Segment ids run from 1 to n and ValidateSetting allows 10 segments at most, so 999 matches no
// segment in the configuration.
constexpr int kUnknownPrizeId = 999;
// The wheel's cash credits: an account of its own, read by the withdrawal rule.
constexpr const char* kLedgerNote = "new lucky wheel";

// These values stand when an account has no wheel setting, or one that leaves a member out: 8
// segments and the coin prize.
struct WheelSetting {
    int segments = kDefaultSegments;
    std::string prize = nw::kPrizeCoin;
};

// Members are read one by one over the defaults, so a setting with a prize alone keeps 8 segments.
// value() falls back only for an absent member and throws on one of the wrong type, so this relies
// on ValidateSetting having checked the types.
WheelSetting SettingOf(const Account& account) {
    WheelSetting s;
    auto it = account.admin.find(nw::kAdminMember);
    if (it == account.admin.end() || !it->is_object()) return s;
    s.segments = it->value(nw::kSegments, s.segments);
    s.prize = it->value(nw::kPrize, s.prize);
    return s;
}

// Segment i (0-based) of n: types go round coin, cash, nothing; ids are 1..n.
int TypeOf(int i) { return i % 3 == 0 ? nw::kCoinType : (i % 3 == 1 ? nw::kCashType : nw::kNoneType); }

// With n = 8, coins are ids 1, 4 and 7, cash is 2, 5 and 8, and nothing is 3 and 6, while the
// rates climb from 0.05 to 0.40. Spin reads neither the rate nor the weight; it finds its segment
// through FirstOf, so the order of types here must match the ids there.
nlohmann::json Segments(int n) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        int type = TypeOf(i);
        list.push_back({{nw::kId, i + 1},
                        {nw::kTitle, type == nw::kCoinType ? "coins" : type == nw::kCashType ? "cash" : "none"},
                        {nw::kRate, 0.05 * (i + 1)},
                        {nw::kType, type},
                        {nw::kWeight, 10}});
    }
    return list;
}

Reply Config(RequestContext& ctx) {
    WheelSetting s = SettingOf(*ctx.account());
    return Reply::Ok({{nw::kId, kConfigId}, {nw::kWheelRewards, Segments(s.segments)}});
}

// The first segment id of a type (segments start coin, cash, nothing, so each exists).
int FirstOf(int type) { return type == nw::kCoinType ? 1 : type == nw::kCashType ? 2 : 3; }

// Nothing is drawn at random: the account's setting names the prize, and the same setting gives
// the same segment on each spin. The body is checked before any balance is touched, and a failed
// credit returns before the reply that would announce the prize.
Reply Spin(RequestContext& ctx) {
    const nlohmann::json* body = ctx.Body();
    if (!body) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    auto data = body->find(protocol::kData);
    if (data == body->end() || !data->is_object() || data->value(nw::kGameKey, "") != nw::kGameValue)
        return Reply::Fail(protocol::kBadRequest, "data missing");
    const Account& account = *ctx.account();
    WheelSetting s = SettingOf(account);
    int64_t addCoin = 0;
    int64_t addCents = 0;
    // The unknown prize matches none of the branches below, so it keeps this id and both amounts
    // stay 0; the spin still succeeds, with nothing credited.
    int wheelId = kUnknownPrizeId;
    if (s.prize == nw::kPrizeCoin) {
        wheelId = FirstOf(nw::kCoinType);
        addCoin = kCoinPrize;
    } else if (s.prize == nw::kPrizeCash) {
        wheelId = FirstOf(nw::kCashType);
        addCents = kCashPrizeCents;
    } else if (s.prize == nw::kPrizeNone) {
        wheelId = FirstOf(nw::kNoneType);
    }
    LedgerOp op;
    int64_t coins = 0;
    // The reply carries the coin balance whatever the prize. A credit reports it in op.after,
    // which spares a second read; without a credit it is read from the store.
    if (addCoin > 0) {
        switch (CreditRebateCoins(ctx.store(), account.userId, kLedgerNote, addCoin, op)) {
            case MoveResult::Ok:
                coins = op.after;
                break;
            // A balance at its limit gets its own code, so the caller can tell it from a database
            // failure.
            case MoveResult::Overflow:
                return Reply::Fail(protocol::kBalanceLimit, "the balance would pass its limit");
            default:
                return Reply::Fail(protocol::kServerError, "database error", 500);
        }
    } else if (auto current = RebateCoins(ctx.store(), account.userId)) {
        // The branch tests whether a result came back, not its value, so a balance of 0 is a valid
        // answer and not an error.
        coins = *current;
    } else {
        return Reply::Fail(protocol::kServerError, "database error", 500);
    }
    // Cash goes to the wheel's cash source, which guess-the-card credits too.
    if (addCents > 0 &&
        !ctx.store().Transaction([&](SqliteDb& db) { return CreditWheelCash(db, account.userId, addCents); }))
        return Reply::Fail(protocol::kServerError, "database error", 500);
    // The withdraw amount is this spin's cash, not the total of the cash source. A cash spin
    // answers segment 2, 0 added coins, the unchanged coin balance and 50 cents; a coin spin
    // answers segment 1, 50 added coins, the new balance and no cash.
    return Reply::Ok({{nw::kWheelId, wheelId},
                      {nw::kAddBonus, 0},
                      {nw::kAddCoin, MoneyUnits::ToJson(addCoin, MoneyUnits::kCoinDecimals)},
                      {nw::kBonus, 0},
                      {nw::kCoin, MoneyUnits::ToJson(coins, MoneyUnits::kCoinDecimals)},
                      {nw::kWithdrawAmount, MoneyUnits::ToJson(addCents, MoneyUnits::kCashDecimals)}});
}

// Checks only the members that are present, so an empty object passes and SettingOf fills in the
// defaults. Each refusal sets the error text before returning false.
bool ValidateSetting(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "newWheel is not an object";
        return false;
    }
    for (const auto& [name, member] : value.items()) {
        bool good = false;
        // The integer test comes first because get<int64_t>() throws on a string. All the allowed
        // sizes are at least 3, which FirstOf needs for its ids 1 to 3 to exist.
        if (name == nw::kSegments)
            good = member.is_number_integer() &&
                   (member.get<int64_t>() == 5 || member.get<int64_t>() == 8 || member.get<int64_t>() == 10);
        else if (name == nw::kPrize)
            good = member.is_string() && (member == nw::kPrizeCoin || member == nw::kPrizeCash ||
                                          member == nw::kPrizeNone || member == nw::kPrizeUnknown);
        else {
            error = "newWheel has unknown member '" + name + "'";
            return false;
        }
        if (!good) {
            error = "newWheel has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

// The validator is registered under the same member name that SettingOf looks up. The spin moves
// balances and so asks for a signed header and atomic handling; the configuration only reads.
void RegisterNewWheelRoutes(RouteTable& routes) {
    routes.AddSettingMember(nw::kAdminMember, ValidateSetting);
    routes.Add({.method = "GET", .path = wire::kNewWheelConfigPath, .handler = Config});
    routes.Add({.path = wire::kNewWheelSpinPath, .signedHeader = true, .atomic = true, .handler = Spin});
}

}  // namespace reward_server
