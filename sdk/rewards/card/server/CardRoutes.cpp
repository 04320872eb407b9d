// The virtual card of the card currency (pay server): the card the pay provider issued to the
// account, or a non-zero code when it has none. The balance is the sum of payouts to the card.
#include <fmt/format.h>

#include "protocol/Card.h"
#include "protocol/Withdraw.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"
#include "server/SqliteDb.h"

namespace reward_server {

namespace {

constexpr const char* kCardPath = protocol::kCardInfoPath;
constexpr const char* kCardWithdrawType = wire::withdraw::kCardWithdrawType;

const nlohmann::json& CardSetting(const Account& account) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto withdraw = account.admin.find("withdraw");
    if (withdraw == account.admin.end() || !withdraw->is_object()) return empty;
    auto card = withdraw->find("card");
    return card != withdraw->end() && card->is_object() ? *card : empty;
}

Reply Card(RequestContext& ctx) {
    const Account& account = *ctx.account();
    const nlohmann::json& setting = CardSetting(account);
    if (int code = setting.value("code", 0); code != 0) return Reply::Fail(code, "no card for this account");
    int64_t cents = 0;
    // No payout table yet reads as no payouts.
    ctx.store().Transaction([&](SqliteDb& db) {
        auto q = db.Query("SELECT COALESCE(SUM(cents), 0) FROM withdraw_payouts WHERE user_id = ? AND withdraw_type = ?",
                          account.userId, kCardWithdrawType);
        if (q.Step()) cents = q.Int(0);
        return true;
    });
    // A card number of the test range, the same for an account on every request.
    int64_t id = account.userId % 100000000;
    nlohmann::json card = {{"amount", fmt::format("{}.{:02}", cents / 100, cents % 100)},
                           {"cardNumber", fmt::format("4000 0012 {:04} {:04}", id / 10000, id % 10000)},
                           {"cvc", fmt::format("{:03}", (id * 7 + 123) % 1000)},
                           {"expiry", "2029-08-31"},
                           {"ppCardId", fmt::format("pp-{}", account.userId)}};
    for (const char* key : {"amount", "cardNumber", "cvc", "expiry", "ppCardId"})
        if (auto it = setting.find(key); it != setting.end() && it->is_string()) card[key] = *it;
    return Reply::Ok(card);
}

}  // namespace

void RegisterCardRoutes(RouteTable& routes) { routes.Add({.path = kCardPath, .handler = Card}); }

}  // namespace reward_server
