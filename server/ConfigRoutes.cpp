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

// A path of this server as a whole link on the address the request came in on.
void Whole(const RequestContext& ctx, nlohmann::json& link) {
    if (link.is_string() && link.get_ref<const std::string&>().starts_with("/"))
        link = fmt::format("http://127.0.0.1:{}{}", ctx.request().local_port, link.get<std::string>());
}

Reply ClientConfig(RequestContext& ctx) {
    const nlohmann::json* custom = Override(ctx, "clientConfig");
    nlohmann::json config = custom ? *custom : DefaultConfigs::ClientConfig();
    // The default pictures are this server's: whole links on the address asked.
    if (!custom) {
        if (auto it = config.find("Larkwood"); it != config.end())
            for (auto& image : (*it)["images"]) Whole(ctx, image);
        if (auto it = config.find("WeMedia"); it != config.end()) Whole(ctx, (*it)["ShowURL"]);
    }
    // The record travels as JSON text inside the data object.
    return Reply::Ok(
        {{protocol::kClientConfigKey, config.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}});
}

Reply SdkConfig(RequestContext& ctx) {
    nlohmann::json config = DefaultConfigs::SdkConfig();
    for (auto& app : config["popUpAdVOList"]) Whole(ctx, app["image"]);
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
