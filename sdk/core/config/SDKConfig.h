#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/config/LoginConfig.h"

namespace Zorvik::Marlo::QzSDK {

// Start-up auto-show switches.
struct SceneConfig {
    bool isAutoPopSignIn = false;
    bool isAutoPopOfflineBox = false;
};

// A coin system of the ledger and its sprite (by resource path).
struct CoinCodes {
    std::string sysCode;
    std::string name;
    std::string image;
};

// The reward core's configuration asset, loaded by path on first use. Without it the reward
// core cannot run: Instance() answers nullptr (and logs the error) rather than a half-made
// configuration, and the login refuses to start.
class SDKConfig {
public:
    static constexpr const char* VySDKVersion = "1.0.0";
    static constexpr const char* kAssetPath = "QzSDK/SDKConfig";

    std::string SDK_VERSION;
    LoginConfig loginConfig;
    std::vector<CoinCodes> currencyConfig;
    SceneConfig sceneCfg;

    // The loaded asset, loading it when none is loaded yet; nullptr when it cannot be loaded.
    static SDKConfig* Instance();
    // Puts a configuration in place of the asset (tests, tools); nullopt forgets it, so the
    // next Instance() loads the asset again.
    static void SetInstance(std::optional<SDKConfig> config);

    // Total: nullopt when the value is not an object or a member has the wrong type.
    static std::optional<SDKConfig> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK
