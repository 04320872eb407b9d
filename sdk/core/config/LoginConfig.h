#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// Advert mediation keys, passed on to the native layer.
struct TopOnConfig {
    std::string appKey, appId, rewardUnitId, rewardUnitId2, interUnitId, bannerUnitId;
};

// Declared for the OKSpin kit's keys; nothing reads it yet.
struct OKSpinConfig {
    std::string OKSpinAppKey, OKSpinPlacement;
};

// The native login settings. Sent whole, as JSON with these field names, to the native login.
struct LoginConfig {
    std::string appleAppID = "1000000001";
    std::string waitForATTTimeout;  // the native failure word (set by the constructor)
    std::string is_AppKey;
    TopOnConfig topOnConfig;
    std::string ascribeKey = "ballpop-ascribe";
    std::string adjustAppToken;
    std::string taAppID;
    // The hosts a build starts with (no trailing '/').
    static constexpr const char* kDefaultDebugHost = "https://test-api.ballpop-rewards.example";
    static constexpr const char* kDefaultCenterHost = "https://center.ballpop-rewards.example";

    // Off unless a build asks for the debug servers.
    bool isDebug = false;
    std::string customHost;
    // Where every server is while isDebug is set, and the centre (attribution) host otherwise.
    std::string debugHost = kDefaultDebugHost;
    std::string centerHost = kDefaultCenterHost;
    std::string channel = "official";
    std::string cversion;  // the native success word (set by the constructor)
    std::string prdid = "ballpop";
    std::string startFrom;
    std::string tag;
    bool enableInnerTrack = true;
    bool isOpenLog = false;

    LoginConfig();

    // Total: nullopt when the value is not an object or a member has the wrong type; absent
    // members keep the constructor's defaults.
    static std::optional<LoginConfig> FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;
};

}  // namespace Zorvik::Marlo::QzSDK
