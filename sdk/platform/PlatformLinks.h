#pragma once
#include <functional>
#include <string>

#include "engine/core/Seam.h"
#include "sdk/platform/PlatformContext.h"

namespace Zorvik::Marlo::Platform {

// What the bridge asks of the layers above it, set by them at start-up.
struct PlatformHooks : engine::Seam<PlatformHooks> {
    // Opens the rating page (the rating feature sets it).
    std::function<void()> openRateGuide;
};

// What the bridge takes from the reward layer around it, in one place: the core's context
// (PlatformContext) and, from layers above, PlatformHooks, each handed over by their owners.
class PlatformLinks {
public:
    // The core's context; kept for the whole run (it only reads the core's run-wide state).
    static void SetContext(PlatformContext context);

    // The login configuration as the JSON text the host's SDKInit receives ("{}" without the
    // configuration asset).
    static std::string LoginConfigJson();
    // The client version text of the login configuration.
    static std::string ClientVersion();
    // Base URL of the coin server.
    static std::string CoinServerHost();
    static std::string InviteCode();

    // Hands the foundation the bridge operations it asks for (the platform language query).
    // The reward core calls it at start-up, after every reset.
    static void ConnectFoundation();

    // Opens the rating page (PlatformHooks::openRateGuide); without one it only logs.
    static void OpenRateGuide();
};

}  // namespace Zorvik::Marlo::Platform
