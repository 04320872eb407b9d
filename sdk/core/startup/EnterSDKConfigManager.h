#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Routes.h"
#include "sdk/core/config/QzEnterSdkConfig.h"

namespace Zorvik::Marlo::QzSDK {

// The per-feature configuration of the reward server, fetched once per run (again after a
// failure) and shared by every caller that asks while it is on its way.
class EnterSDKConfigManager {
public:
    // nullptr when the fetch failed.
    using Finish = std::function<void(const QzEnterSdkConfig* config)>;

    static constexpr const char* kPath = wire::kSdkConfigRoute;
    static constexpr const char* kBody = "{}";

    static EnterSDKConfigManager& Instance();

    // Hands the configuration (or nullptr on failure) to `finish` and every caller waiting
    // with it. A stored configuration answers at once; otherwise one fetch serves all waiters.
    void GetConfig(Finish finish);
    // The rules of a game code, or its built-in default (not stored) until the server's arrive.
    QzGameSceneConfig GetGameSceneConfig(const std::string& gameCode) const;

    const std::optional<QzEnterSdkConfig>& config() const { return _qzEnterSdkConfig; }
    bool isLoading() const { return isLoading_; }

    std::map<std::string, QzGameSceneConfig> AdGameCodeConfigs;

private:
    void OnReply(const std::string& text);
    void OnFailure(const std::string& text);
    // Swaps the waiters out before calling them, so a waiter that asks again joins a fresh list.
    void Deliver(const QzEnterSdkConfig* config);

    std::vector<Finish> onFinish;
    std::optional<QzEnterSdkConfig> _qzEnterSdkConfig;
    bool isLoading_ = false;
};

}  // namespace Zorvik::Marlo::QzSDK
