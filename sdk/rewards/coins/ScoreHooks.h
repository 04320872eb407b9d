#pragma once
#include <cstdint>
#include <functional>

namespace Zorvik::Marlo::QzSDK {

// What the advert models need of the shared user score state (UserScoreInfo), which lives in
// the extensions' layer above this one: that layer registers the hooks at start-up. An unset
// hook does nothing. Reset with the statics.
struct ScoreHooks {
    // UserScoreInfo.NewcomerWelfareTaskType value of watched adverts.
    static constexpr int32_t kAdNumTaskType = 2;

    // AddNewcomerWelfareData(taskType, count).
    std::function<void(int32_t taskType, int32_t count)> addNewcomerWelfareData;
    // UpdateScore(coinAmount, bonus): also tells the score listeners.
    std::function<void(double coinAmount, double bonus)> updateScore;

    static void Set(ScoreHooks hooks);
    static const ScoreHooks& Get();
};

}  // namespace Zorvik::Marlo::QzSDK
