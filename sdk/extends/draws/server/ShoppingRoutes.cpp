// The shopping service's campaign query, stood in for on the local server under its own
// prefix: it checks the signature with the same settings the client signs with and answers
// the listed campaigns, the first of them unavailable, with a fresh token.

#include <atomic>
#include <map>
#include <mutex>
#include <set>

#include "protocol/Hmac.h"
#include "protocol/Shopping.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

namespace sh = wire::shopping;

// What the stand-in keeps for the server's life: the tokens it issued and the admin delay.
struct ShoppingState {
    std::mutex mutex;
    std::set<std::string> tokens;
    int64_t issued = 0;
    std::atomic<int> delayMs{0};
};

// The service's own reply form: its code is a text.
Reply Text(int status, const nlohmann::json& body) { return Reply::Raw(status, body.dump()); }

Reply Query(RequestContext& ctx, ShoppingState& state) {
    if (int delay = state.delayMs.load(); delay > 0 && !ctx.Wait(delay))
        return Reply::Fail(protocol::kServerError, "stopping", 503);
    const auto& params = ctx.request().params;
    auto value = [&](const char* key) -> std::string {
        auto it = params.find(key);
        return it == params.end() ? std::string() : it->second;
    };
    // The signed text: the API path, then every non-empty pair but the signature, by key.
    std::string text = wire::kShoppingQueryRoute;
    std::map<std::string, std::string> sorted;
    for (const auto& [key, v] : params)
        if (key != sh::kSign) sorted[key] = v;
    for (const auto& [key, v] : sorted)
        if (!key.empty() && !v.empty()) text += key + v;
    if (value(sh::kAppKey) != sh::kDefaultAppKey || value(sh::kSign) != wire::HmacSha256Hex(sh::AppSecret(), text))
        return Text(200, {{sh::kCode, "IncompleteSignature"}, {"message", "the signature does not match"}});
    auto ids = nlohmann::json::parse(value(sh::kCampaignIds), nullptr, false);
    if (!ids.is_array()) return Text(200, {{sh::kCode, "MissingParameter"}, {"message", "campaign_ids"}});
    nlohmann::json campaigns = nlohmann::json::array();
    bool first = true;
    for (const auto& id : ids) {
        if (!id.is_string()) continue;
        campaigns.push_back({{sh::kCampaignId, id}, {sh::kCampaignName, "campaign " + id.get<std::string>()},
                             {sh::kAvailable, !first}});
        first = false;
    }
    std::string token;
    {
        std::lock_guard lock(state.mutex);
        token = "shop-token-" + std::to_string(++state.issued);
        state.tokens.insert(token);
    }
    return Text(200, {{sh::kCode, sh::kSuccessCode}, {sh::kData, {{sh::kCampaigns, campaigns}, {sh::kToken, token}}}});
}

Reply Delay(RequestContext& ctx, ShoppingState& state) {
    const nlohmann::json* body = ctx.Body();
    if (!body) return Reply::Fail(protocol::kBadRequest, "body is not a JSON object");
    auto delay = body->find(sh::kDelayMs);
    if (delay == body->end() || !delay->is_number_integer() || delay->get<int64_t>() < 0 ||
        delay->get<int64_t>() > 120'000)
        return Reply::Fail(protocol::kBadRequest, "bad delayMs");
    state.delayMs = static_cast<int>(delay->get<int64_t>());
    return Reply::Ok({});
}

}  // namespace

void RegisterShoppingRoutes(RouteTable& routes) {
    ShoppingState& state = routes.Shared<ShoppingState>();
    routes.Add({.method = "GET", .path = wire::kShoppingQueryPath, .auth = RouteAuth::ClientHeader,
                .handler = [&state](RequestContext& ctx) { return Query(ctx, state); }});
    routes.Add({.path = wire::kShoppingAdminPath, .auth = RouteAuth::Admin,
                .handler = [&state](RequestContext& ctx) { return Delay(ctx, state); }});
}

}  // namespace reward_server
