#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sdk/core/config/QzGameSceneConfig.h"
#include "sdk/core/pages/ShowGate.h"
#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// One segment of the wheel.
struct QzNewWheelInfo {
    int32_t id = 0;
    std::string title;
    double rate = 0;
    int32_t type = 0;  // 1-based into the page's icons
    int32_t weight = 0;
};

struct QzNewWheelConfigs {
    std::vector<QzNewWheelInfo> wheelRewards;
    int32_t id = 0;

    static bool Read(const nlohmann::json& data, QzNewWheelConfigs& out);
};

// The result of a spin.
struct QzNewWheelReward {
    int32_t wheelId = 0;
    double addBonus = 0;
    double addCoin = 0;
    double bonus = 0;
    double coin = 0;
    double withdrawAmount = 0;

    static bool Read(const nlohmann::json& data, QzNewWheelReward& out);
};

// The new lucky wheel: its opening gates (game code LuckyWheel), its configuration and its
// spin. Counters and the last closing live for the run; the day's spins are stored.
class QzNewWheelModel : public ViewModel<QzNewWheelModel> {
public:
    static constexpr const char* kGameCode = "LuckyWheel";

    QzNewWheelConfigs ItemConfig;
    std::optional<QzSDK::QzGameSceneConfig> SceneConfig;
    // When the page last closed, on the monotonic clock; none: never.
    std::optional<double> lastShowTime;
    // The next page start spins at once, without an advert.
    bool isPlay = false;

    QzNewWheelModel() { sceneType = ExtendsSceneType::NewLuckyWheel; }

    void Show(Listener listener) override;
    void Play(Listener listener);
    void ReqStar(Callback success, Callback fail) override;
    void ReqConfig(std::function<void(const QzNewWheelConfigs&)> success, std::function<void(const std::string&)> fail);
    void ReqFinished(std::function<void(const QzNewWheelReward&)> success, std::function<void(const std::string&)> fail);

    bool IsTimeToShow();
    bool IsShowInterstitialAd();
    void MarkClosed();

    // Spins counted today (the core resets it when the server day changes).
    static int currentLevel();
    static void SetCurrentLevel(int value);

    const QzSDK::ShowGate& gate() const { return gate_; }

private:
    void Refuse();
    QzSDK::ShowGate gate_;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
