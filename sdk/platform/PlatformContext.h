#pragma once
#include <functional>
#include <string>

namespace Zorvik::Marlo::Platform {

// What the bridge reads of the reward core around it: the login configuration, the client
// version, the coin server's base URL and the player's invite code. The core hands it over
// (the bridge never includes the core); an unset hook reads as not known ("{}" or empty).
struct PlatformContext {
    // The login configuration as the JSON text the host's SDKInit receives.
    std::function<std::string()> loginConfigJson;
    std::function<std::string()> clientVersion;
    std::function<std::string()> coinServerHost;
    // The invite code of the login record (empty without one).
    std::function<std::string()> inviteCode;
};

}  // namespace Zorvik::Marlo::Platform
