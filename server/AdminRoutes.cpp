// Admin routes: set and read an account's admin setting (tests and tools).
#include <cstdint>

#include "server/AdminSetting.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

// The account the body names: {"userId": int} or {"deviceId": text}.
bool Target(RequestContext& ctx, std::optional<int64_t>& userId, std::string& deviceId) {
    // Fills just one of the two outputs. Callers tell by whether userId is set which way the
    // account was named.
    const nlohmann::json* body = ctx.Body();
    if (!body) return false;
    // A userId that is present decides the matter: a bad one is refused even when the body also
    // has a deviceId.
    if (auto it = body->find("userId"); it != body->end()) {
        // The JSON library keeps large positive numbers as unsigned, and 9223372036854775808 would
        // turn negative as int64_t, so it is refused before the conversion.
        if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > INT64_MAX)) return false;
        userId = it->get<int64_t>();
        return true;
    }
    return ctx.BodyText("deviceId", deviceId, 128);
}

Reply SetSetting(RequestContext& ctx, const RouteTable& members) {
    std::optional<int64_t> userId;
    std::string deviceId;
    if (!Target(ctx, userId, deviceId)) return Reply::Fail(protocol::kBadRequest, "userId or deviceId missing");
    // Body() can be dereferenced here because Target has already answered false for a null one.
    auto it = ctx.Body()->find(protocol::kAdminSettingKey);
    if (it == ctx.Body()->end()) return Reply::Fail(protocol::kBadRequest, "setting missing");
    auto result = AdminSetting::Store(ctx.store(), members, userId, deviceId, *it);
    // Only a server error is sent with 500; a refused setting or an unknown account goes out with
    // 200 and its own code.
    if (result.code != 0) return Reply::Fail(result.code, result.error, result.code == protocol::kServerError ? 500 : 200);
    ctx.SetUserId(result.userId);
    return Reply::Ok({{"userId", result.userId}, {protocol::kAdminSettingKey, *it}});
}

Reply GetSetting(RequestContext& ctx) {
    std::optional<int64_t> userId;
    std::string deviceId;
    if (!Target(ctx, userId, deviceId)) return Reply::Fail(protocol::kBadRequest, "userId or deviceId missing");
    // Only looks the account up, while SetSetting creates one for a new deviceId.
    auto account = userId ? ctx.store().FindById(*userId) : ctx.store().FindByDevice(deviceId);
    if (!account) return Reply::Fail(protocol::kNotFound, "unknown account");
    ctx.SetUserId(account->userId);
    return Reply::Ok({{"userId", account->userId}, {protocol::kAdminSettingKey, account->admin}});
}

}  // namespace

// The handler keeps a reference to the table, so setting members registered after this call are
// found as well.
void RegisterAdminRoutes(RouteTable& routes) {
    // The table outlives its handlers: it holds them.
    routes.Add({.path = protocol::kAdminSettingPath,
                .auth = RouteAuth::Admin,
                .handler = [&routes](RequestContext& ctx) { return SetSetting(ctx, routes); }});
    routes.Add({.path = protocol::kAdminSettingGetPath, .auth = RouteAuth::Admin, .handler = GetSetting});
}

}  // namespace reward_server
