#include "sdk/platform/PlatformLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include <nlohmann/json.hpp>

#include "foundation/LanguageManager.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::Platform {

namespace {

std::function<void()>& RateGuideOpener() {
    static std::function<void()> opener;
    return opener;
}

PlatformContext& Context() {
    static PlatformContext context;
    return context;
}

std::string Read(const std::function<std::string()>& hook, const char* fallback) {
    return hook ? hook() : std::string(fallback);
}

engine::StaticReset resetLinks([] { RateGuideOpener() = nullptr; });

}  // namespace

void PlatformLinks::SetContext(PlatformContext context) { Context() = std::move(context); }

std::string PlatformLinks::LoginConfigJson() { return Read(Context().loginConfigJson, "{}"); }

std::string PlatformLinks::ClientVersion() { return Read(Context().clientVersion, ""); }

std::string PlatformLinks::CoinServerHost() { return Read(Context().coinServerHost, ""); }

std::string PlatformLinks::InviteCode() { return Read(Context().inviteCode, ""); }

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
