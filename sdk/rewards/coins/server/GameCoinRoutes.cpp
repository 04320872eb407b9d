// The currency mall's game coin: its balance and display rate, and the add route.

#include "protocol/Coins.h"
#include "sdk/rewards/coins/server/GameCoins.h"
#include "server/AccountStore.h"
#include "server/MoneyUnits.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

namespace gamecoin = wire::gamecoin;

constexpr int64_t kDefaultShowRate = 1;

// The admin setting's member, checked on the way in; null when there is none.
const nlohmann::json* Setting(const Account& account) {
    auto it = account.admin.find(gamecoin::kAdminMember);
    return it != account.admin.end() && it->is_object() ? &*it : nullptr;
}

// A missing setting, a missing member and a non-integer all give the fallback.
int64_t SettingValue(const Account& account, const char* key, int64_t fallback) {
    const nlohmann::json* setting = Setting(account);
    if (!setting) return fallback;
    auto it = setting->find(key);
    return it != setting->end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

Reply Total(RequestContext& ctx) {
    auto coins = GameCoins(ctx.store(), *ctx.account());
    if (!coins) return Reply::Fail(protocol::kServerError, "database error", 500);
    return Reply::Ok({{gamecoin::kCoins, MoneyUnits::ToJson(*coins, MoneyUnits::kCoinDecimals)},
                      {gamecoin::kShowRate, SettingValue(*ctx.account(), gamecoin::kShowRate, kDefaultShowRate)}});
}

Reply Add(RequestContext& ctx) {
    const Account& account = *ctx.account();
    int64_t add = SettingValue(account, gamecoin::kAdd, gamecoin::kDefaultAdd);
    std::optional<int64_t> coins;
    GameCoinMove moved = GameCoinMove::Failed;
    // The move and the read of the new balance share one transaction, so a failed read keeps the
    // added coins from being committed. Both calls open a transaction of their own inside it, so
    // Transaction has to nest.
    bool committed = ctx.store().Transaction([&](SqliteDb&) {
        moved = MoveGameCoins(ctx.store(), account, add);
        if (moved != GameCoinMove::Ok) return false;
        coins = GameCoins(ctx.store(), account);
        return coins.has_value();
    });
    // Tested first, because an overflow also leaves committed false and would be answered as a
    // database error.
    if (moved == GameCoinMove::Overflow) return Reply::Fail(protocol::kBalanceLimit, "the balance would pass its limit");
    if (!committed || !coins) return Reply::Fail(protocol::kServerError, "database error", 500);
    return Reply::Ok({{gamecoin::kAddCoin, MoneyUnits::ToJson(add, MoneyUnits::kCoinDecimals)},
                      {gamecoin::kCoins, MoneyUnits::ToJson(*coins, MoneyUnits::kCoinDecimals)}});
}

// The admin setting's "gameCoin": {"balance": opening balance, "add": coins per add,
// "showRate": display rate}, whole numbers.
bool ValidateGameCoinSetting(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "gameCoin is not an object";
        return false;
    }
    // Only members present are checked; an empty object passes, and SettingValue supplies the
    // fallbacks.
    for (const auto& [name, member] : value.items()) {
        int64_t lo = 0, hi = MoneyUnits::kMax;
        if (name == gamecoin::kShowRate) hi = INT32_MAX;
        else if (name != gamecoin::kBalance && name != gamecoin::kAdd) {
            error = "gameCoin has unknown member '" + name + "'";
            return false;
        }
        // Even 2.0 fails the integer test. An unsigned value above the int64_t range would turn
        // negative when converted, so it is also compared as unsigned.
        if (!member.is_number_integer() || member.get<int64_t>() < lo || member.get<int64_t>() > hi ||
            (member.is_number_unsigned() && member.get<uint64_t>() > static_cast<uint64_t>(hi))) {
            error = "gameCoin has a bad '" + name + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

namespace {

// One row an account: its balance, and the admin opening balance it was last set from (-1:
// none). A new opening balance in the admin setting replaces the balance once.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS game_coins (user_id INTEGER PRIMARY KEY, coins INTEGER NOT NULL, "
    "base INTEGER NOT NULL)";

// The balance inside a transaction, the admin setting's opening balance applied.
std::optional<int64_t> BalanceIn(SqliteDb& db, const Account& account) {
    if (!db.Exec(kSchema)) return std::nullopt;
    // -1 stands for no opening balance; the validator admits none below 0, so the two cannot be
    // confused.
    int64_t base = SettingValue(account, gamecoin::kBalance, -1);
    auto q = db.Query("SELECT coins, base FROM game_coins WHERE user_id = ?", account.userId);
    std::optional<int64_t> coins, storedBase;
    if (q.Step()) {
        coins = q.Int(0);
        storedBase = q.Int(1);
    }
    // Without this a failed read would look like a new account, and the insert below would replace
    // the real balance.
    if (q.failed() && !coins) return std::nullopt;
    q.Finish();
    // With 70 coins stored from base 100, a setting of 100 or none keeps 70, while 250 sets the
    // balance to 250 and stores that base. Removing the setting leaves the stored base, so giving
    // 250 again later changes nothing.
    if (coins && (base < 0 || base == *storedBase)) return coins;
    // A new account without a setting starts at 0 with base -1, so the first opening balance set
    // later still replaces what it has earned.
    int64_t balance = base < 0 ? 0 : base;
    if (!db.Query("INSERT OR REPLACE INTO game_coins (user_id, coins, base) VALUES (?, ?, ?)", account.userId,
                  balance, base)
             .Run())
        return std::nullopt;
    return balance;
}

}  // namespace

std::optional<int64_t> GameCoinsIn(SqliteDb& db, const Account& account) { return BalanceIn(db, account); }

GameCoinMove MoveGameCoinsIn(SqliteDb& db, const Account& account, int64_t delta, bool clampAtZero) {
    auto coins = BalanceIn(db, account);
    if (!coins) return GameCoinMove::Failed;
    int64_t after = 0;
    // With 30 coins and a delta of -50, after keeps its initial 0 in the clamped case. The limit
    // test below subtracts from kMax, so the sum is computed only once it is known to fit.
    if (delta < 0 && *coins < -delta) {
        if (!clampAtZero) return GameCoinMove::Insufficient;
    } else if (delta > 0 && *coins > MoneyUnits::kMax - delta) {
        return GameCoinMove::Overflow;
    } else {
        after = *coins + delta;
    }
    // BalanceIn has found or inserted the row, so an update is enough. base stays as it was, so
    // the next read does not apply the opening balance again.
    if (!db.Query("UPDATE game_coins SET coins = ? WHERE user_id = ?", after, account.userId).Run())
        return GameCoinMove::Failed;
    return GameCoinMove::Ok;
}

// Even a read runs in a transaction, since BalanceIn may create the table or write an opening
// balance; if that does not commit, the answer is nullopt.
std::optional<int64_t> GameCoins(AccountStore& store, const Account& account) {
    std::optional<int64_t> coins;
    if (!store.Transaction([&](SqliteDb& db) {
            coins = BalanceIn(db, account);
            return coins.has_value();
        }))
        return std::nullopt;
    return coins;
}

GameCoinMove MoveGameCoins(AccountStore& store, const Account& account, int64_t delta) {
    GameCoinMove result = GameCoinMove::Failed;
    store.Transaction([&](SqliteDb& db) {
        result = MoveGameCoinsIn(db, account, delta);
        // A refusal returns false, so an opening balance written by this call is not kept either;
        // the next read applies it again.
        return result == GameCoinMove::Ok;
    });
    return result;
}

void RegisterGameCoinRoutes(RouteTable& routes) {
    // Uses the key that Setting looks up, so the validator covers the values read above.
    routes.AddSettingMember(gamecoin::kAdminMember, ValidateGameCoinSetting);
    routes.Add({.path = wire::kGameCoinTotalPath, .handler = Total});
    routes.Add({.path = wire::kGameCoinAddPath, .atomic = true, .handler = Add});
}

}  // namespace reward_server
