#include "sdk/core/startup/EnterSDKConfigManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"

namespace Zorvik::Marlo::QzSDK {

EnterSDKConfigManager& EnterSDKConfigManager::Instance() { return engine::StaticInstance<EnterSDKConfigManager>::Get(); }

void EnterSDKConfigManager::GetConfig(Finish finish) {
    if (finish) onFinish.push_back(std::move(finish));
    if (_qzEnterSdkConfig) {
        Deliver(&*_qzEnterSdkConfig);
        return;
    }
    if (isLoading_) return;
    isLoading_ = true;
    // The replies go to whichever manager is current when they arrive.
    auto task = SdkUtil::SendPostRequest(
        FrameConst::ServerHost() + kPath, kBody, [](const std::string& text) { Instance().OnReply(text); },
        [](const std::string& text) { Instance().OnFailure(text); });
    if (!SdkUtil::StartOnHost(std::move(task))) OnFailure(SdkUtil::kNoHost);
}

void EnterSDKConfigManager::OnReply(const std::string& text) {
    isLoading_ = false;
    ReplyEnvelope env = ReplyEnvelope::ReadHead(text);
    if (!env.ok()) {
        engine::Log::Info("[EnterSDKConfigManager] configuration refused: {} ({})", env.message, env.code);
        Deliver(nullptr);
        return;
    }
    auto config = QzEnterSdkConfig::Parse(env.dataText);
    if (!config) {
        engine::Log::Warning("[EnterSDKConfigManager] configuration reply is not a per-feature configuration");
        Deliver(nullptr);
        return;
    }
    _qzEnterSdkConfig = std::move(config);
    for (const auto& scene : _qzEnterSdkConfig->gameSceneConfigList)
        if (scene.gameCode) AdGameCodeConfigs[*scene.gameCode] = scene;
    engine::Log::Info("[EnterSDKConfigManager] per-feature configuration: {} game scenes, {} pop-up adverts",
                      _qzEnterSdkConfig->gameSceneConfigList.size(), _qzEnterSdkConfig->popUpAdVOList.size());
    Deliver(&*_qzEnterSdkConfig);
}

void EnterSDKConfigManager::OnFailure(const std::string& text) {
    isLoading_ = false;
    engine::Log::Info("[EnterSDKConfigManager] configuration request failed: {}",
                      text.empty() ? std::string("no reply") : ReplyEnvelope::MessageOf(text));
    Deliver(nullptr);
}

void EnterSDKConfigManager::Deliver(const QzEnterSdkConfig* config) {
    std::vector<Finish> waiters;
    waiters.swap(onFinish);
    for (auto& finish : waiters) finish(config);
}

QzGameSceneConfig EnterSDKConfigManager::GetGameSceneConfig(const std::string& gameCode) const {
    auto it = AdGameCodeConfigs.find(gameCode);
    if (it != AdGameCodeConfigs.end()) return it->second;
    return QzGameSceneConfig::Default(gameCode);
}

}  // namespace Zorvik::Marlo::QzSDK
