#include "sdk/extends/pools/PoolsFeature.h"

#include "engine/core/Resources.h"
#include "sdk/extends/pools/QzBonusPoolModel.h"
#include "sdk/extends/pools/QzBonusPoolRecordView.h"
#include "sdk/extends/pools/QzBonusPoolRuleView.h"
#include "sdk/extends/score/UserScoreInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature PoolsFeature::Describe() {
    QzSDK::Feature feature;
    feature.name = "the reward pools";
    const std::string layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    // Both record types show the same page.
    feature.extendsPages.push_back({ExtendsSceneType::BonusPoolRecord, {QzBonusPoolRecordView::kTemplatePath, layer}});
    feature.extendsPages.push_back({ExtendsSceneType::DailyBonusRecord, {QzBonusPoolRecordView::kTemplatePath, layer}});
    feature.extendsPages.push_back({ExtendsSceneType::BonusPoolRule, {QzBonusPoolRuleView::kTemplatePath, layer}});
    feature.connect = [] {
        engine::Resources::RegisterTemplate(QzBonusPoolRecordView::kTemplatePath,
                                            [](engine::GameObject& root) { QzBonusPoolRecordView::BuildTemplate(root); });
        engine::Resources::RegisterTemplate(QzBonusPoolRuleView::kTemplatePath,
                                            [](engine::GameObject& root) { QzBonusPoolRuleView::BuildTemplate(root); });
        UserScoreInfo::Steps steps = UserScoreInfo::steps();
        steps.reqBonusPoolConfig = [](std::function<void(const QzAdRebateCoinInfo&)> success) {
            QzBonusPoolModel::Instance().ReqConfig(std::move(success), nullptr);
        };
        UserScoreInfo::SetSteps(std::move(steps));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
