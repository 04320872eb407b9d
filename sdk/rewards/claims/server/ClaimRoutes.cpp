// Reward claims: the achievement record and its step claims, and the doubling of a claimed
// award (once per award). The state lives in ledger accounts of the store of their own (the
// claimed-step count, and per game code the award still open to doubling), out of reach of the
// coin routes; the award itself goes to a coin account the player sees.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "protocol/Claims.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

// Members of this family (protocol/Claims.md); its paths are in protocol/Claims.h.
using namespace ::wire::claims;
constexpr const char* kAchievementGameCode = "Achievement";
// The code a client sends becomes part of a ledger account name, so its length is capped.
constexpr size_t kMaxGameCode = 64;
constexpr const char* kNotReachedMessage = "achievement step not reached";
constexpr const char* kStepsSystem = "achievement_steps";
constexpr const char* kPendingPrefix = "double_pending:";
constexpr const char* kProductId = "ballpop";

// These defaults hold for each member that the admin settings leave out or give in the wrong type.
struct AchievementSetting {
    std::vector<int32_t> scores{100, 200, 300, 500};
    std::string sysCode = "gold";
    int doubles = 1;
    int interstitial = 0;
    int reached = -1;  // steps reached so far; -1: every claim reaches the next step
};

// Reads the claim rules member by member. Registration checks just that the value is an object, so
// wrong types inside it have to be absorbed here.
AchievementSetting SettingOf(const Account& account) {
    AchievementSetting s;
    auto it = account.admin.find("achievement");
    if (it == account.admin.end() || !it->is_object()) return s;
    if (auto scores = it->find("scores"); scores != it->end() && scores->is_array()) {
        std::vector<int32_t> list;
        for (const auto& v : *scores)
            if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 1000000000)
                list.push_back(static_cast<int32_t>(v.get<int64_t>()));
        // Unfit entries are dropped one by one: [100, "x", -5] becomes {100}. If none is left, the
        // empty list still replaces the defaults; AchievementReach then refuses each claim and
        // AchievementData shows an award of 0.
        s.scores = std::move(list);
    }
    // A value that is not an integer keeps the default; others are clamped, so doubles 5 becomes
    // 1, the one value for which AchievementReach opens an offer.
    auto integer = [&](const char* key, int& out, int lo, int hi) {
        auto v = it->find(key);
        if (v != it->end() && v->is_number_integer()) out = std::clamp(v->get<int>(), lo, hi);
    };
    integer("doubles", s.doubles, 0, 1);
    integer("interstitial", s.interstitial, 0, 1);
    integer("reached", s.reached, -1, 1000000);
    if (auto sys = it->find("sysCode"); sys != it->end() && sys->is_string() && !sys->get_ref<const std::string&>().empty())
        s.sysCode = sys->get<std::string>();
    return s;
}

// Awards are whole coins.
nlohmann::json Coins(int64_t units) { return MoneyUnits::ToJson(units, MoneyUnits::kCoinDecimals); }

// Has the members that VyUserCoin reads on the client; a renamed key here must change there too.
nlohmann::json UserCoinJson(const Account& account, const CoinAccount& coin) {
    return {{"sysCode", coin.sysCode},
            {"prdId", kProductId},
            {"deviceId", account.deviceId},
            {"coin", Coins(coin.coin)},
            {"totalAdd", Coins(coin.totalAdd)}};
}

nlohmann::json AwardJson(const std::string& id, const std::string& sysCode, int64_t amount, int doubles) {
    return {{"id", id},
            {"sysCode", sysCode},
            {"sysName", sysCode},
            {"sysIcon", ""},
            {"coinCode", "achievement"},
            {"coinRuleName", "achievement"},
            {"amount", Coins(amount)},
            {"doubles", doubles}};
}

// The balance of a hidden account set to `amount` (the award open to doubling); false on a
// database error.
bool SetBalance(RequestContext& ctx, const std::string& system, int64_t amount, const char* note) {
    int64_t user = ctx.account()->userId;
    auto now = ctx.store().Coin(user, system);
    if (!now) return false;
    LedgerOp op;
    // The old balance is emptied first, so a new offer replaces an undoubled one instead of adding
    // to it: with 100 open and an amount of 200, the moves are -100 and +200, leaving 200.
    if (now->coin > 0 && ctx.store().Move(user, system, "", note, -now->coin, op) != MoveResult::Ok) return false;
    // An amount of 0 needs no second move; the account simply stays empty.
    return amount <= 0 || ctx.store().Move(user, system, "", note, amount, op) == MoveResult::Ok;
}

Reply DatabaseError() { return Reply::Fail(protocol::kServerError, "database error", 500); }

// A crediting move that did not go through.
Reply MoveFailure(MoveResult result) {
    if (result == MoveResult::Overflow) return Reply::Fail(protocol::kBalanceLimit, "the balance would pass its limit");
    return DatabaseError();
}

// Shows the next step without claiming it. The index and id are worked out as in AchievementReach,
// so the two must change together or the player is shown one award and paid another.
Reply AchievementData(RequestContext& ctx) {
    const Account& account = *ctx.account();
    AchievementSetting s = SettingOf(account);
    auto steps = ctx.store().Coin(account.userId, kStepsSystem);
    auto coin = ctx.store().Coin(account.userId, s.sysCode);
    if (!steps || !coin) return DatabaseError();
    auto level = static_cast<int32_t>(steps->coin);
    // The scores repeat once they run out: with four defaults, level 5 gives 5 % 4 = 1, a score of
    // 200. The empty check also prevents a modulo by zero.
    int64_t next = s.scores.empty() ? 0 : s.scores[static_cast<size_t>(level) % s.scores.size()];
    return Reply::Ok({{"award", AwardJson(fmt::format("achievement-{}", level + 1), s.sysCode, next, s.doubles)},
                      {"userCoin", UserCoinJson(account, *coin)},
                      {"ads", {{"currentLevel", level}, {"interstitial", s.interstitial}}},
                      {"config", {{"scores", s.scores}}}});
}

// Claims one step: counts it, pays its score, then opens the paid amount to doubling. Each failure
// returns a refusal, on which the route's transaction takes back the moves already made.
Reply AchievementReach(RequestContext& ctx) {
    const Account& account = *ctx.account();
    AchievementSetting s = SettingOf(account);
    auto steps = ctx.store().Coin(account.userId, kStepsSystem);
    if (!steps) return DatabaseError();
    auto level = static_cast<int32_t>(steps->coin);
    // With reached at 2, levels 0 and 1 may claim and level 2 is refused; a negative value sets no
    // limit.
    if (s.scores.empty() || (s.reached >= 0 && level >= s.reached))
        return Reply::Fail(kNotReachedCode, kNotReachedMessage);
    int64_t amount = s.scores[static_cast<size_t>(level) % s.scores.size()];
    // Ids count from 1 while levels count from 0, so the claim made at level 0 is achievement-1.
    std::string id = fmt::format("achievement-{}", level + 1);
    // The route is one transaction (parallel reaches take turns, a refusal undoes every step).
    LedgerOp counted;
    if (ctx.store().Move(account.userId, kStepsSystem, "", id, 1, counted) != MoveResult::Ok) return DatabaseError();
    std::optional<CoinAccount> coin;
    if (amount > 0) {
        LedgerOp paid;
        MoveResult result = ctx.store().Move(account.userId, s.sysCode, "achievement", id, amount, paid);
        if (result != MoveResult::Ok) return MoveFailure(result);
        coin = paid.account;
    } else {
        // A score of 0 still counts as a claimed step, but there is nothing to credit, so the
        // account is just read for the reply.
        coin = ctx.store().Coin(account.userId, s.sysCode);
    }
    if (!coin) return DatabaseError();
    std::string pending = std::string(kPendingPrefix) + kAchievementGameCode;
    // Called even when doubling is off or the score is 0: the target is then 0, which clears an
    // offer left by an earlier step.
    if (!SetBalance(ctx, pending, s.doubles == 1 ? amount : 0, id.c_str())) return DatabaseError();
    // The award is the step just claimed, while currentLevel has already moved past it.
    return Reply::Ok({{"award", AwardJson(id, s.sysCode, amount, s.doubles)},
                      {"userCoin", UserCoinJson(account, *coin)},
                      {"ads", {{"currentLevel", level + 1}, {"interstitial", s.interstitial}}},
                      {"config", {{"scores", s.scores}}}});
}

// Pays out the open offer of a game code a second time. The amount comes from the hidden account
// and not from the request, so a client can choose which offer to double but not its size.
Reply RewardDouble(RequestContext& ctx) {
    std::string gameCode;
    if (!ctx.Body()) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    if (!ctx.BodyText(kGameCodeKey, gameCode, kMaxGameCode) || gameCode.empty())
        return Reply::Fail(protocol::kBadRequest, "bad gameCode");
    const Account& account = *ctx.account();
    AchievementSetting s = SettingOf(account);
    std::string pending = std::string(kPendingPrefix) + gameCode;
    auto open = ctx.store().Coin(account.userId, pending);
    if (!open) return DatabaseError();
    int64_t amount = open->coin;
    // Nothing open covers an offer already doubled, one cleared by a later claim, and a game code
    // that never had one.
    if (amount <= 0) return Reply::Fail(kNotDoublableCode, kNotDoublableMessage);
    // One transaction with the credit: a racing request finds nothing, a refused credit keeps the offer.
    LedgerOp taken;
    MoveResult take = ctx.store().Move(account.userId, pending, "", "doubled", -amount, taken);
    // The amount was read before the take, so the balance may have gone in between; that is
    // answered like an offer that was not there.
    if (take == MoveResult::Insufficient) return Reply::Fail(kNotDoublableCode, kNotDoublableMessage);
    if (take != MoveResult::Ok) return DatabaseError();
    LedgerOp paid;
    MoveResult result = ctx.store().Move(account.userId, s.sysCode, "double", gameCode, amount, paid);
    if (result != MoveResult::Ok) return MoveFailure(result);
    // The award holds the extra amount alone, not the sum: after a claim of 200 it says 200, and
    // VyDataDouble::ApplyTo adds it to reach 400. Its doubles of 0 keeps it from being offered
    // again.
    return Reply::Ok({{"award", AwardJson(gameCode + "-double", s.sysCode, amount, 0)},
                      {"userCoin", UserCoinJson(account, paid.account)}});
}

}  // namespace

void RegisterClaimRoutes(RouteTable& routes) {
    // Checks the outer shape only; SettingOf deals with the members when a request reads them.
    routes.AddSettingMember("achievement", [](const nlohmann::json& value, std::string& error) {
        if (value.is_object()) return true;
        error = "achievement is not an object";
        return false;
    });
    routes.Add({.path = protocol::kAchievementDataPath, .handler = AchievementData});
    // Both routes that move coins are atomic, since their handlers return in the middle of a
    // series of moves and rely on the rollback. The data route above only reads.
    routes.Add({.path = protocol::kAchievementReachPath, .atomic = true, .handler = AchievementReach});
    routes.Add({.path = protocol::kRewardDoublePath, .atomic = true, .handler = RewardDouble});
}

}  // namespace reward_server
