// The guess-the-card game: the play configuration (free plays, plays made, earlier results)
// and a play, which pays its reward: rebate coins and bonus, cash of the new lucky wheel's
// source, or game coins of the currency mall.

#include <cmath>

#include "protocol/Guess.h"
#include "sdk/rewards/coins/server/GameCoins.h"
#include "sdk/rewards/withdraw/server/WheelCash.h"
#include "server/AdminSetting.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

namespace guess = wire::guess;

constexpr int kDefaultFreeTimes = 2;
// The rebate's coin and bonus accounts (the advert rebate's ledger systems).
constexpr const char* kRebateCoins = "ad_rebate";
constexpr const char* kRebateBonus = "ad_rebate_bonus";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS guess_plays(user_id INTEGER NOT NULL, result INTEGER NOT NULL)";
constexpr int64_t kMaxCoins = 1'000'000'000;
constexpr double kMaxCash = 1e6;

const nlohmann::json& SettingOf(const Account& account) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = account.admin.find(guess::kAdminMember);
    return it != account.admin.end() && it->is_object() ? *it : empty;
}

// The reward of the play with this number (from 0): the admin setting's rewards in turn, else
// 100 coins and 0.05 bonus on the card after the one picked.
nlohmann::json RewardOf(const Account& account, int64_t play, int card) {
    const nlohmann::json& setting = SettingOf(account);
    if (auto it = setting.find("rewards"); it != setting.end() && it->is_array() && !it->empty())
        return (*it)[static_cast<size_t>(play % static_cast<int64_t>(it->size()))];
    return {{"rewardType", guess::kCoins}, {"result", card % guess::kCards + 1}, {"addCoin", 100}, {"addBonus", 0.05}};
}

struct Plays {
    std::vector<int64_t> results;
};
std::optional<Plays> PlaysOf(SqliteDb& db, int64_t userId) {
    if (!db.Exec(kSchema)) return std::nullopt;
    Plays out;
    auto q = db.Query("SELECT result FROM guess_plays WHERE user_id = ? ORDER BY rowid", userId);
    while (q.Step()) out.results.push_back(q.Int(0));
    if (q.failed()) return std::nullopt;
    return out;
}

Reply DatabaseError() { return Reply::Fail(protocol::kServerError, "database error", 500); }

Reply Config(RequestContext& ctx) {
    const Account& account = *ctx.account();
    std::optional<Plays> plays;
    if (!ctx.store().Transaction([&](SqliteDb& db) {
            plays = PlaysOf(db, account.userId);
            return plays.has_value();
        }))
        return DatabaseError();
    return Reply::Ok({{"freeTimes", SettingOf(account).value("freeTimes", kDefaultFreeTimes)},
                      {"playTimes", plays->results.size()},
                      {"rewardHistory", plays->results}});
}

Reply Play(RequestContext& ctx) {
    // {"data": {"card": 1 to 4}}
    auto body = RequireBody(ctx);
    if (!body) return body.refusal;
    auto data = (*body)->find("data");
    if (data == (*body)->end() || !data->is_object()) return Reply::Fail(protocol::kBadRequest, "data missing");
    auto member = data->find(guess::kCard);
    if (member == data->end() || !AdminSetting::IntIn(*member, 1, guess::kCards))
        return Reply::Fail(protocol::kBadRequest, "card is not 1 to 4");
    const int64_t card = member->get<int64_t>();
    const Account& account = *ctx.account();
    Reply reply;
    bool ok = ctx.store().Transaction([&](SqliteDb& db) {
        auto plays = PlaysOf(db, account.userId);
        if (!plays) return false;
        nlohmann::json reward = RewardOf(account, static_cast<int64_t>(plays->results.size()), static_cast<int>(card));
        int type = reward.value("rewardType", guess::kNoReward);
        int64_t result = reward.value("result", int64_t{1});
        int64_t coins = type == guess::kCoins || type == guess::kGameCoins ? reward.value("addCoin", int64_t{0}) : 0;
        int64_t bonusCents = type == guess::kCoins ? std::llround(reward.value("addBonus", 0.0) * 100) : 0;
        int64_t cashCents = type == guess::kCash ? std::llround(reward.value("withdrawAmount", 0.0) * 100) : 0;
        if (!db.Query("INSERT INTO guess_plays(user_id, result) VALUES(?, ?)", account.userId, result).Run())
            return false;
        LedgerOp op;
        if (coins > 0 && type == guess::kCoins &&
            ctx.store().Move(account.userId, kRebateCoins, "GuessColor", "guess the card", coins, op) != MoveResult::Ok)
            return false;
        if (bonusCents > 0 &&
            ctx.store().Move(account.userId, kRebateBonus, "GuessColor", "guess the card", bonusCents, op) !=
                MoveResult::Ok)
            return false;
        if (coins > 0 && type == guess::kGameCoins && MoveGameCoinsIn(db, account, coins) != GameCoinMove::Ok)
            return false;
        if (cashCents > 0 && !CreditWheelCash(db, account.userId, cashCents)) return false;
        auto coinTotal = ctx.store().Coin(account.userId, kRebateCoins);
        auto bonusTotal = ctx.store().Coin(account.userId, kRebateBonus);
        if (!coinTotal || !bonusTotal) return false;
        reply = Reply::Ok({{"addCoin", coins},
                           {"addBonus", MoneyUnits::ToJson(bonusCents, MoneyUnits::kCashDecimals)},
                           {"coin", coinTotal->coin},
                           {"bonus", MoneyUnits::ToJson(bonusTotal->coin, MoneyUnits::kCashDecimals)},
                           {"rate", 1},
                           {"result", result},
                           {"rewardType", type},
                           {"wheelId", 0},
                           {"withdrawAmount", MoneyUnits::ToJson(cashCents, MoneyUnits::kCashDecimals)}});
        return true;
    });
    return ok ? reply : DatabaseError();
}

// The admin setting's "guessColor": {"freeTimes": 0 to 1000, "rewards": [reward...]}, each
// reward {"rewardType": 0-3, "result": any integer (the client must cope with one outside 1-4),
// "addCoin": whole coins, "addBonus", "withdrawAmount": whole cents}.
bool ValidateGuess(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "guessColor is not an object";
        return false;
    }
    auto cents = [](const nlohmann::json& v) {
        return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= kMaxCash &&
               std::abs(v.get<double>() * 100 - std::round(v.get<double>() * 100)) < 1e-6;
    };
    for (const auto& [name, member] : value.items()) {
        if (name == "freeTimes") {
            if (!AdminSetting::IntIn(member, 0, 1000)) {
                error = "guessColor has a bad 'freeTimes'";
                return false;
            }
        } else if (name == "rewards") {
            if (!member.is_array()) {
                error = "guessColor has a bad 'rewards'";
                return false;
            }
            for (const auto& reward : member) {
                bool good = reward.is_object();
                if (good)
                    for (const auto& [key, v] : reward.items()) {
                        if (key == "rewardType") good = good && AdminSetting::IntIn(v, 0, 3);
                        else if (key == "result") good = good && AdminSetting::IntIn(v, INT32_MIN, INT32_MAX);
                        else if (key == "addCoin") good = good && AdminSetting::IntIn(v, 0, kMaxCoins);
                        else if (key == "addBonus" || key == "withdrawAmount") good = good && cents(v);
                        else good = false;
                    }
                if (!good) {
                    error = "guessColor has a bad reward";
                    return false;
                }
            }
        } else {
            error = "guessColor has unknown member '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

void RegisterGuessRoutes(RouteTable& routes) {
    routes.AddSettingMember(guess::kAdminMember, ValidateGuess);
    routes.Add({.method = "GET", .path = wire::kGuessConfigPath, .handler = Config});
    routes.Add({.path = wire::kGuessPlayPath, .atomic = true, .handler = Play});
}

}  // namespace reward_server
