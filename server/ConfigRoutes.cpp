// The client configuration (double-encoded) and the per-feature configuration.
#include <fmt/format.h>

#include "server/DefaultConfigs.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

const nlohmann::json* Override(const RequestContext& ctx, const char* key) {
    const Account* account = ctx.account();
    if (!account) return nullptr;
    auto it = account->admin.find(key);
    return it != account->admin.end() && it->is_object() ? &*it : nullptr;
}

Reply ClientConfig(RequestContext& ctx) {
    const nlohmann::json* custom = Override(ctx, "clientConfig");
    nlohmann::json config = custom ? *custom : DefaultConfigs::ClientConfig();
    // The default banner's pictures are this server's: whole links on the address asked.
    if (!custom)
        if (auto it = config.find("Larkwood"); it != config.end())
            for (auto& image : (*it)["images"])
                if (image.is_string() && image.get_ref<const std::string&>().starts_with("/"))
                    image = fmt::format("http://127.0.0.1:{}{}", ctx.request().local_port, image.get<std::string>());
    // The record travels as JSON text inside the data object.
    return Reply::Ok(
        {{protocol::kClientConfigKey, config.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}});
}

Reply SdkConfig(RequestContext& ctx) {
    nlohmann::json config = DefaultConfigs::SdkConfig();
    // Rows of single game codes first (a mini-game's caps, say), then any whole-record patch.
    if (const nlohmann::json* rows = Override(ctx, "gameScenes"))
        for (auto& row : config["gameSceneConfigList"])
            if (auto it = rows->find(row.value("gameCode", "")); it != rows->end()) row.merge_patch(*it);
    if (const nlohmann::json* patch = Override(ctx, "sdkConfig")) config.merge_patch(*patch);
    return Reply::Ok(config);
}

}  // namespace

void RegisterConfigRoutes(RouteTable& routes) {
    routes.Add({.path = protocol::kClientConfigPath, .handler = ClientConfig});
    routes.Add({.path = protocol::kSdkConfigPath, .handler = SdkConfig});
}

}  // namespace reward_server
