#include "sdk/platform/PlatformLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include <nlohmann/json.hpp>

#include "foundation/LanguageManager.h"
#include "sdk/core/FrameConst.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::Platform {

namespace {

std::function<void()>& RateGuideOpener() {
    static std::function<void()> opener;
    return opener;
}

engine::StaticReset resetLinks([] { RateGuideOpener() = nullptr; });

}  // namespace

std::string PlatformLinks::LoginConfigJson() {
    const auto* config = QzSDK::SDKConfig::Instance();
    if (!config) return "{}";
    return config->loginConfig.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string PlatformLinks::ClientVersion() {
    const auto* config = QzSDK::SDKConfig::Instance();
    return config ? config->loginConfig.cversion : std::string();
}

std::string PlatformLinks::CoinServerHost() { return QzSDK::FrameConst::CoinServerHost(); }

void PlatformLinks::ConnectFoundation() {
    LanguageManager::SetPlatformLanguageQuery([](std::function<void(const std::string&)> answer) {
        PlatformUtil::GetInstance().GetLanguagesAndCountry(std::move(answer));
    });
}

void PlatformLinks::OpenRateGuide() {
    if (auto& opener = RateGuideOpener()) {
        opener();
        return;
    }
    engine::Log::Info("PlatformUtil: no rating page to open");
}

void PlatformLinks::SetRateGuideOpener(std::function<void()> opener) { RateGuideOpener() = std::move(opener); }

}  // namespace Zorvik::Marlo::Platform
