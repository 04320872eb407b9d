#include "sdk/core/startup/FrameConst.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/platform/PlatformLinks.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<LoginInfo> FrameConst::loginInfo;
std::optional<std::string> FrameConst::adHeader_;
std::deque<LogVO> FrameConst::logList;

namespace {
engine::StaticReset resetFrameConst([] {
    FrameConst::loginInfo.reset();
    FrameConst::SetAdHeader(std::nullopt);
    FrameConst::logList.clear();
});

// The bridge reads the login record and the configuration through its context. Handed over as
// this file loads: FrameConst is the state it reads, so any build that has one has the other.
[[maybe_unused]] const bool platformContextSet = [] {
    Platform::PlatformLinks::SetContext({
        .loginConfigJson = [] {
            const SDKConfig* config = SDKConfig::Instance();
            if (!config) return std::string("{}");
            return config->loginConfig.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        },
        .clientVersion = [] {
            const SDKConfig* config = SDKConfig::Instance();
            return config ? config->loginConfig.cversion : std::string();
        },
        .coinServerHost = [] { return FrameConst::CoinServerHost(); },
        .inviteCode = [] { return FrameConst::loginInfo ? FrameConst::loginInfo->accountDto.inviteCode : std::string(); },
    });
    return true;
}();

std::string WithoutTrailingSlash(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}
}  // namespace

void FrameConst::SetAdHeader(std::optional<std::string> header) {
    if (header) engine::Log::RegisterSecret(*header);
    adHeader_ = std::move(header);
}

std::string FrameConst::Host() {
    const SDKConfig* config = SDKConfig::Instance();
    if (!config) return {};
    const auto& login = config->loginConfig;
    if (login.isDebug) return WithoutTrailingSlash(login.debugHost);
    if (!login.customHost.empty()) return WithoutTrailingSlash(login.customHost);
    return kDefaultHost;
}

std::string FrameConst::CenterHost() {
    const SDKConfig* config = SDKConfig::Instance();
    if (!config) return {};
    const auto& login = config->loginConfig;
    return WithoutTrailingSlash(login.isDebug ? login.debugHost : login.centerHost);
}

const std::vector<std::pair<SceneType, GameCode>>& FrameConst::gameCodeMap() {
    static const std::vector<std::pair<SceneType, GameCode>> map = {
        {SceneType::SignIn, GameCode::Checkin},
        {SceneType::Slot, GameCode::Slot},
        {SceneType::ScratchCard, GameCode::LuckyScratch},
        {SceneType::Turntable, GameCode::LuckyWheel},
        {SceneType::PopupBox, GameCode::Openbox__popup},
        {SceneType::BubbleBox, GameCode::Openbox__bubble},
        {SceneType::FloatBox, GameCode::Openbox__float},
        {SceneType::OfflineBox, GameCode::Openbox__offline},
        {SceneType::Balance, GameCode::Balance},
        {SceneType::Achievement, GameCode::Achievement},
    };
    return map;
}

std::optional<GameCode> FrameConst::GameCodeOf(SceneType type) {
    for (auto& [scene, code] : gameCodeMap())
        if (scene == type) return code;
    return std::nullopt;
}

const std::vector<std::pair<SceneType, std::string_view>>& FrameConst::gameStaticMap() {
    static const std::vector<std::pair<SceneType, std::string_view>> map = {
        {SceneType::SignIn, "sign_in"},       {SceneType::Slot, "slot"},
        {SceneType::ScratchCard, "scratch"},  {SceneType::Turntable, "lucky_wheel"},
        {SceneType::PopupBox, "popup_box"},   {SceneType::BubbleBox, "bubble_box"},
        {SceneType::FloatBox, "float_box"},   {SceneType::OfflineBox, "offline_box"},
        {SceneType::Balance, "balance"},      {SceneType::Achievement, "achievement"},
    };
    return map;
}

std::optional<std::string_view> FrameConst::ReportNameOf(SceneType type) {
    for (auto& [scene, name] : gameStaticMap())
        if (scene == type) return name;
    return std::nullopt;
}

}  // namespace Zorvik::Marlo::QzSDK
