#pragma once
#include <functional>
#include <string>

namespace Zorvik::Marlo::Platform {

// What the bridge takes from the reward layer around it, in one place. Pieces of the core are
// read directly; pieces of layers above the bridge (the rating page) are handed over by them
// at start-up.
class PlatformLinks {
public:
    // The login configuration as the JSON text the host's SDKInit receives ("{}" without the
    // configuration asset).
    static std::string LoginConfigJson();
    // The client version text of the login configuration.
    static std::string ClientVersion();
    // Base URL of the coin server.
    static std::string CoinServerHost();

    // Hands the foundation the bridge operations it asks for (the platform language query).
    // The reward core calls it at start-up, after every reset.
    static void ConnectFoundation();

    // Opens the rating page; without an opener it only logs.
    static void OpenRateGuide();
    static void SetRateGuideOpener(std::function<void()> opener);
};

}  // namespace Zorvik::Marlo::Platform
