// The rating page's configuration (common server).
#include "protocol/Rating.h"
#include "server/DefaultConfigs.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

// Starts from the defaults and lays the account's own settings over them. Without an account or an
// override the defaults go out unchanged.
Reply RateConfig(RequestContext& ctx) {
    nlohmann::json config = DefaultConfigs::RateConfig();
    if (const Account* account = ctx.account()) {
        auto it = account->admin.find("rateConfig");
        // A merge patch replaces the members it names, removes those set to null and keeps the
        // rest. A value that is not an object would replace the whole configuration, hence the
        // type test.
        if (it != account->admin.end() && it->is_object()) config.merge_patch(*it);
    }
    return Reply::Ok(config);
}

}  // namespace

void RegisterRatingRoutes(RouteTable& routes) {
    routes.AddSettingMember("rateConfig", [](const nlohmann::json& value, std::string& error) {
        if (value.is_object()) return true;
        error = "rateConfig is not an object";
        return false;
    });
    routes.Add({.path = protocol::kRateConfigPath, .handler = RateConfig});
}

}  // namespace reward_server
