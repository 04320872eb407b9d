/*
 * Holds the one SDK configuration in a file-level optional, which Instance fills from the asset on
 * demand, SetInstance replaces and a static reset empties. FromJson builds the whole configuration
 * or nothing.
 */
#include "sdk/core/config/SDKConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

using Json = nlohmann::json;
using JsonFields::Read;

std::optional<SDKConfig> instance;
engine::StaticReset resetSdkConfig([] { instance.reset(); });

bool ReadCoin(const Json& j, CoinCodes& c) {
    return Read(j, "sysCode", c.sysCode) && Read(j, "name", c.name) && Read(j, "image", c.image);
}

bool ReadScene(const Json& j, SceneConfig& s) {
    return Read(j, "isAutoPopSignIn", s.isAutoPopSignIn) && Read(j, "isAutoPopOfflineBox", s.isAutoPopOfflineBox);
}

}  // namespace

SDKConfig* SDKConfig::Instance() {
    if (!instance) {
        auto json = engine::Resources::LoadJson(kAssetPath);
        std::optional<SDKConfig> loaded = json ? FromJson(*json) : std::nullopt;
        if (!loaded) {
            // The optional stays empty after a failure, so the next call tries the asset again and
            // logs again.
            engine::Log::Error("[SDKConfig] configuration asset {} is {}", kAssetPath, json ? "malformed" : "missing");
            return nullptr;
        }
        instance = std::move(loaded);
    }
    // The version built into the code wins over one read from the asset or given to SetInstance.
    instance->SDK_VERSION = VySDKVersion;
    // Points into the optional, so it must not be kept across a static reset or
    // SetInstance(nullopt).
    return &*instance;
}

void SDKConfig::SetInstance(std::optional<SDKConfig> config) { instance = std::move(config); }

std::optional<SDKConfig> SDKConfig::FromJson(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    SDKConfig c;
    const Json* login = nullptr;
    if (!JsonFields::ReadObject(j, "loginConfig", login)) return std::nullopt;
    // A missing login block is no error; the defaults of LoginConfig stay. A malformed one fails
    // the whole configuration.
    if (login) {
        auto lc = LoginConfig::FromJson(*login);
        if (!lc) return std::nullopt;
        c.loginConfig = std::move(*lc);
    }
    const Json* scene = nullptr;
    if (!JsonFields::ReadObject(j, "sceneCfg", scene) || (scene && !ReadScene(*scene, c.sceneCfg))) return std::nullopt;
    if (!JsonFields::ReadList(j, "currencyConfig", c.currencyConfig, ReadCoin)) return std::nullopt;
    if (!Read(j, "SDK_VERSION", c.SDK_VERSION)) return std::nullopt;
    return c;
}

}  // namespace Zorvik::Marlo::QzSDK
