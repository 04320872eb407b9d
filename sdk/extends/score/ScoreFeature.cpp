/*
 * Wires the shared score state to the SDK parts that use it. Describe only builds the description;
 * the hooks are filled when its connect step runs, and from then on they forward to
 * UserScoreInfo's static methods.
 */
#include "sdk/extends/score/ScoreFeature.h"

#include "sdk/core/features/GatewayKeys.h"
#include "sdk/core/startup/StartupHooks.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/rewards/claims/NoviceRewardHooks.h"
#include "sdk/rewards/coins/ScoreHooks.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature ScoreFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the shared score state";
    feature.Answer(QzSDK::gateway::kAddNewcomerWelfareData,
                   [](int32_t taskType, int32_t count) { UserScoreInfo::AddNewcomerWelfareData(taskType, count); });
    feature.connect = [] {
        // Each hook set is fetched, changed in one member and set back, so members filled by other
        // features survive; setting a fresh one would clear them.
        QzSDK::ScoreHooks score = QzSDK::ScoreHooks::Get();
        score.updateScore = [](double coinAmount, double bonus) { UserScoreInfo::UpdateScore(coinAmount, bonus); };
        QzSDK::ScoreHooks::Set(std::move(score));

        QzSDK::NoviceRewardHooks novice = QzSDK::NoviceRewardHooks::Get();
        // The record is looked up at each call, so the rate is nullopt until a bonus-pool record
        // exists and follows later ones.
        novice.coinRate = []() -> std::optional<int32_t> {
            const auto& record = UserScoreInfo::coinInfo();
            return record ? std::optional<int32_t>(record->rate) : std::nullopt;
        };
        QzSDK::NoviceRewardHooks::Set(std::move(novice));

        QzSDK::StartupHooks startup = QzSDK::StartupHooks::Get();
        startup.initUserScoreInfo = [] { UserScoreInfo::InitUserScoreInfo(); };
        QzSDK::StartupHooks::Set(std::move(startup));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
