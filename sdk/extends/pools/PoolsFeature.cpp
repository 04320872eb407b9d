#include "sdk/extends/pools/PoolsFeature.h"

#include "sdk/extends/pools/QzBonusPoolModel.h"
#include "sdk/extends/pools/QzBonusPoolRecordView.h"
#include "sdk/extends/pools/QzBonusPoolRuleView.h"
#include "sdk/extends/score/UserScoreSteps.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature PoolsFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the reward pools";
    const std::string layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    // Both record types show the same page (one template).
    feature.Page(ExtendsSceneType::BonusPoolRecord, {QzBonusPoolRecordView::kTemplatePath, layer},
                 QzBonusPoolRecordView::BuildTemplate);
    feature.extendsPages.push_back({ExtendsSceneType::DailyBonusRecord, {QzBonusPoolRecordView::kTemplatePath, layer}});
    feature.Page(ExtendsSceneType::BonusPoolRule, {QzBonusPoolRuleView::kTemplatePath, layer},
                 QzBonusPoolRuleView::BuildTemplate);
    feature.connect = [] {
        UserScoreSteps steps = UserScoreSteps::Get();
        steps.reqBonusPoolConfig = [](std::function<void(const QzAdRebateCoinInfo&)> success) {
            QzBonusPoolModel::Instance().ReqConfig(std::move(success), nullptr);
        };
        UserScoreSteps::Set(std::move(steps));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
