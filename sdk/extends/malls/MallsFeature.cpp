#include "sdk/extends/malls/MallsFeature.h"

#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/extends/malls/QzPointsMallModel.h"
#include "sdk/extends/malls/QzQuestionViewModel.h"
#include "sdk/rewards/card/CardHooks.h"
#include "sdk/rewards/claims/NoviceRewardHooks.h"
#include "sdk/rewards/guides/GuideHooks.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature MallsFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the malls";
    feature.Answer(kShowPointsMall, [](QzSDK::PageListener listener) { QzPointsMallModel::Instance().Show(std::move(listener)); });
    feature.Answer(kSetGameLevel, [](int32_t level) { QzPointsMallModel::SetGameLevel(level); });
    feature.connect = [] {
        QzSDK::GuideHooks guides = QzSDK::GuideHooks::Get();
        guides.playerCoins = []() -> std::optional<double> {
            const auto& record = UserScoreInfo::coinInfo();
            return record ? std::optional<double>(record->coin) : std::nullopt;
        };
        guides.firstNewUserAmount = []() -> std::optional<double> {
            const auto& items = QzPointsMallModel::Instance().newUserWithdrawItems;
            return items.empty() ? std::nullopt : std::optional<double>(items.front().amount);
        };
        QzSDK::GuideHooks::Set(std::move(guides));
        QzSDK::NoviceRewardHooks novice = QzSDK::NoviceRewardHooks::Get();
        novice.showPointsMall = [] { QzPointsMallModel::Instance().Show(nullptr); };
        novice.clearNewUserAmount = [] { QzPointsMallModel::Instance().newUserAmount.reset(); };
        QzSDK::NoviceRewardHooks::Set(std::move(novice));
        QzSDK::CardHooks card = QzSDK::CardHooks::Get();
        card.showQuestion = [] { QzQuestionViewModel::Show(nullptr); };
        QzSDK::CardHooks::Set(std::move(card));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
