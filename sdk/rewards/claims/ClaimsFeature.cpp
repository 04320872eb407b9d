#include "sdk/rewards/claims/ClaimsFeature.h"

#include <memory>

#include "engine/core/Log.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/rewards/claims/AchievementModel.h"
#include "sdk/rewards/claims/QzNoviceTaskRewardView.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "sdk/rewards/claims/QzSettlementView.h"
#include "sdk/rewards/claims/SettlementModel.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

constexpr const char* kLogPrefix = "[Achievement] ";

// The achievement's settlement page, as the gateway logs its pages.
class AchievementPageListener : public SDKViewLifeListener {
public:
    void OnOpen() override { engine::Log::Info("{}page {} opened", kLogPrefix, SceneTypeName(SceneType::Achievement)); }
};

void GetAchieveData(std::function<void(int32_t)> result) {
    AchievementModel::Instance().GetData(
        false,
        [result](const AchievementModel::Record& data) {
            int32_t index = data ? AchievementModel::StepIndex(*data) : 0;
            engine::Log::Info("{}at step {}", kLogPrefix, index + 1);
            if (result) result(index);
        },
        [result](const std::string&) {
            if (result) result(0);
        });
}

void ShowAchieveReward(std::function<void()> result) {
    AchievementModel::Instance().ReachReward(
        true,
        [result](const AchievementModel::Record& data) {
            engine::Log::Info("{}step reward claimed", kLogPrefix);
            SettlementModel::Show(data, SceneType::Achievement, std::make_shared<AchievementPageListener>());
            if (result) result();
        },
        [result](const std::string&) {
            if (result) result();
        });
}

}  // namespace

Feature ClaimsFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "reward claims";
    const char* layer = SDKResConfig::kDefaultSortingLayer;
    feature.Page({SceneType::Settlement, QzSettlementView::kTemplatePath, layer, ShowType::Free},
                 QzSettlementView::BuildTemplate);
    feature.Page({SceneCommonType::RewardView, QzRewardView::kTemplatePath, layer}, QzRewardView::BuildTemplate);
    feature.Page(ExtendsSceneType::NoviceTaskReward, {QzNoviceTaskRewardView::kTemplatePath, layer},
                 QzNoviceTaskRewardView::BuildTemplate);
    feature.Answer(kGetAchieveData, [](std::function<void(int32_t)> result) { QzSDK::GetAchieveData(std::move(result)); });
    feature.Answer(kShowAchieveReward, [](std::function<void()> result) { QzSDK::ShowAchieveReward(std::move(result)); });
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
