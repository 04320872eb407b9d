/*
 * Keeps the rules of the cash sources by name for the withdrawal and records routes. A lookup
 * tries the rules added by route modules first, then defaults built once from the wire's names, so
 * a known source without its own rule still works. OpeningCents supplies the credit when a rule
 * gives none.
 */
#include "sdk/rewards/withdraw/server/WithdrawSources.h"

#include <cmath>
#include <string_view>

#include "protocol/Withdraw.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

constexpr int64_t kDefaultBalanceCents = 1000;

bool IsWireSource(std::string_view name) {
    for (std::string_view s : wire::withdraw::kSourceNames)
        if (name == s) return true;
    return false;
}

}  // namespace

bool WithdrawSources::Add(WithdrawSource source) {
    if (source.name.empty()) return false;
    // Copied first, because source is moved into the map in the same call.
    std::string name = source.name;
    return sources_.emplace(std::move(name), std::move(source)).second;
}

const WithdrawSource* WithdrawSources::Find(const std::string& name) const {
    if (auto it = sources_.find(name); it != sources_.end()) return &it->second;
    if (!IsWireSource(name)) return nullptr;
    // A source no feature has a rule for: the defaults.
    static const std::map<std::string, WithdrawSource, std::less<>> defaults = [] {
        std::map<std::string, WithdrawSource, std::less<>> out;
        for (std::string_view s : wire::withdraw::kSourceNames) out[std::string(s)].name = std::string(s);
        return out;
    }();
    // The entry exists, since IsWireSource has just matched the name against the list that filled
    // this map.
    return &defaults.find(name)->second;
}

std::optional<int64_t> WithdrawSources::OpeningCents(const WithdrawRequest& request) {
    auto balances = request.setting.find("balances");
    if (balances != request.setting.end()) {
        auto it = balances->find(request.source);
        if (it != balances->end() && it->is_number()) return std::llround(it->get<double>() * 100.0);
    }
    return kDefaultBalanceCents;
}

bool AddWithdrawSource(RouteTable& routes, WithdrawSource source) {
    return routes.Shared<WithdrawSources>().Add(std::move(source));
}

}  // namespace reward_server
