#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Guess.h"
#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The play configuration: free plays, plays made, earlier result cards (from 1, oldest first).
struct QzGuessColorConfigs {
    int32_t freeTimes = 0;
    int32_t playTimes = 0;
    std::vector<int32_t> rewardHistory;
    // Total: nullopt when `data` is not an object or a member has the wrong type.
    static std::optional<QzGuessColorConfigs> FromJson(const nlohmann::json& data);
};

// A play's result: the result card (from 1), the reward kind (0 none, 1 coins, 2 cash, 3 game
// coins) with what was won and the player's new totals.
struct QzGuessColorReward {
    double addBonus = 0, addCoin = 0, bonus = 0, coin = 0, rate = 0;
    int32_t result = 0, rewardType = 0, wheelId = 0;
    double withdrawAmount = 0;
    static std::optional<QzGuessColorReward> FromJson(const nlohmann::json& data);
};

// Guess-the-card: the configuration of the open page and the two requests. A play's coins
// reach the score state, its game coins the currency mall's balance, before the caller hears.
class QzGuessColorModel : public ViewModel<QzGuessColorModel> {
public:
    static constexpr const char* kConfigPath = wire::kGuessConfigRoute;
    static constexpr const char* kPlayPath = wire::kGuessPlayRoute;

    // An optional hook for game-coin rewards in place of the reward pop-up; nothing sets it.
    static std::function<void(double)>& customRewardListener();

    QzGuessColorConfigs ItemConfig;

    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;
    void ReqConfig(std::function<void(const QzGuessColorConfigs&)> success, std::function<void(const std::string&)> fail);
    void ReqReward(int32_t index, std::function<void(const QzGuessColorReward&)> success,
                   std::function<void(const std::string&)> fail);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
