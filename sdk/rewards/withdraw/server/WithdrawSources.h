#pragma once
#include <nlohmann/json.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/AccountStore.h"
#include "server/SqliteDb.h"

namespace reward_server {

class RouteTable;

// One withdrawal as a source's rule sees it, inside the withdrawal's transaction.
struct WithdrawRequest {
    SqliteDb& db;
    const Account& account;
    // The account's admin "withdraw" member (an object, maybe empty).
    const nlohmann::json& setting;
    std::string source;
    int64_t amountId = 0;
    // The asked amount in whole cents; 0 for a source that pays its own amount.
    int64_t cents = 0;
};

// What a rule answers for a withdrawal: the cents to pay, or a refusal (a non-zero envelope
// code and its message), which debits nothing.
struct WithdrawDecision {
    int64_t cents = 0;
    int code = 0;
    std::string message{};
};

// How one cash source is credited and what keys its debit. The cash-out module does the rest
// for every source: the request's checks, the replay answer, the balance and total-limit checks
// and the payout row. An empty member takes the default written beside it.
struct WithdrawSource {
    std::string name;
    // The source pays an amount of its own: the asked amount need only be a number.
    bool ownAmount = false;
    // What this request pays. Default: the asked amount.
    std::function<WithdrawDecision(const WithdrawRequest&)> pay{};
    // The cents credited from this source; a payout above it less the source's payouts so far
    // is refused (103). nullopt: not balance-checked. Default: the admin opening balance
    // (withdraw.balances.<name>, else 10.00).
    std::function<std::optional<int64_t>(const WithdrawRequest&)> credited{};
    // What makes two requests one payout (a replay answers as the first and debits once): the
    // payout row is unique on (account, source, key). Default: the amount id. A day key, say,
    // is the day's number with the id.
    std::function<int64_t(const WithdrawRequest&)> debitKey{};
    // What else a payout of `cents` does, after its payout row, in the same transaction (false
    // rolls the withdrawal back). Default: nothing. Refusals never reach it.
    std::function<bool(const WithdrawRequest&, int64_t cents)> paid{};
};

// The sources of one server. Each of the wire's source names has the default rule until the
// feature that owns it adds its own, from its route module.
class WithdrawSources {
public:
    // False when the name is taken or empty.
    bool Add(WithdrawSource source);
    // The rule of a source name; nullptr for a name that is no source.
    const WithdrawSource* Find(const std::string& name) const;

    // The defaults a rule's empty members stand for.
    static std::optional<int64_t> OpeningCents(const WithdrawRequest& request);

private:
    std::map<std::string, WithdrawSource, std::less<>> sources_;
};

// The payouts of one source so far, as its debit keys, and their total in cents (the payout
// table made when missing); nullopt on a database error. For the routes that show what a
// source still offers.
struct SourcePayouts {
    std::vector<int64_t> keys;
    int64_t cents = 0;
};
std::optional<SourcePayouts> PayoutsOf(SqliteDb& db, int64_t userId, const std::string& source);

// Adds a source's rule to the server's cash-out (call from a route module's registration).
bool AddWithdrawSource(RouteTable& routes, WithdrawSource source);

}  // namespace reward_server
