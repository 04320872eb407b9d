/*
 * Keeps the one context the core hands over and answers the bridge's questions from its hooks. The
 * hooks are called anew on each request, so nothing is cached here.
 */
#include "sdk/platform/PlatformLinks.h"

#include "engine/core/Log.h"
#include <nlohmann/json.hpp>

#include "foundation/LanguageManager.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::Platform {

namespace {

// Built on first use, so it does not depend on the initialization order of other globals.
PlatformContext& Context() {
    static PlatformContext context;
    return context;
}

// An empty std::function would throw when called, hence the check before the call.
std::string Read(const std::function<std::string()>& hook, const char* fallback) {
    return hook ? hook() : std::string(fallback);
}

}  // namespace

void PlatformLinks::SetContext(PlatformContext context) { Context() = std::move(context); }

std::string PlatformLinks::LoginConfigJson() { return Read(Context().loginConfigJson, "{}"); }

std::string PlatformLinks::ClientVersion() { return Read(Context().clientVersion, ""); }

std::string PlatformLinks::CoinServerHost() { return Read(Context().coinServerHost, ""); }

std::string PlatformLinks::InviteCode() { return Read(Context().inviteCode, ""); }

void PlatformLinks::ConnectFoundation() {
    // The bridge is looked up when the query runs, so connecting does not create it.
    LanguageManager::SetPlatformLanguageQuery([](std::function<void(const std::string&)> answer) {
        PlatformUtil::GetInstance().GetLanguagesAndCountry(std::move(answer));
    });
}

void PlatformLinks::OpenRateGuide() {
    if (const auto& opener = PlatformHooks::Get().openRateGuide) {
        opener();
        return;
    }
    engine::Log::Info("PlatformUtil: no rating page to open");
}

}  // namespace Zorvik::Marlo::Platform
