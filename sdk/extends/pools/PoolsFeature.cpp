/*
 * Describes the reward pools as one feature record: pages with their templates, the answer to the
 * opening operation and a connect step. Building the record opens and reports nothing; the stored
 * callbacks do that when they are called. The connect step adds the pools to two shared sets, the
 * score steps and the entrances, and the bonus pool is opened through QzBonusPoolModel.
 */
#include "sdk/extends/pools/PoolsFeature.h"

#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/pools/QzBonusPoolModel.h"
#include "sdk/extends/pools/QzBonusPoolRecordView.h"
#include "sdk/extends/pools/QzBonusPoolRuleView.h"
#include "sdk/extends/pools/QzBonusPoolView.h"
#include "sdk/extends/pools/QzDailyBonusView.h"
#include "sdk/extends/score/UserScoreSteps.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature PoolsFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the reward pools";
    const std::string layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    feature.Page(ExtendsSceneType::BonusPool, {QzBonusPoolView::kTemplatePath, layer}, QzBonusPoolView::BuildTemplate);
    // Both record types show the same page (one template).
    feature.Page(ExtendsSceneType::BonusPoolRecord, {QzBonusPoolRecordView::kTemplatePath, layer},
                 QzBonusPoolRecordView::BuildTemplate);
    // Added without a builder, since the page above already brings the one for this template path.
    feature.extendsPages.push_back({ExtendsSceneType::DailyBonusRecord, {QzBonusPoolRecordView::kTemplatePath, layer}});
    feature.Page(ExtendsSceneType::DailyBonus, {QzDailyBonusView::kTemplatePath, layer}, QzDailyBonusView::BuildTemplate);
    feature.Page(ExtendsSceneType::BonusPoolRule, {QzBonusPoolRuleView::kTemplatePath, layer},
                 QzBonusPoolRuleView::BuildTemplate);
    feature.Answer(kOpenBonusPool, [] { QzBonusPoolModel::OpenBonusPool(); });
    feature.connect = [] {
        // Takes the current steps, changes one and sets them all back, so steps set elsewhere
        // survive. The entrances below follow the same pattern.
        UserScoreSteps steps = UserScoreSteps::Get();
        steps.reqBonusPoolConfig = [](std::function<void(const QzBonusPoolModel::Info&)> success) {
            QzBonusPoolModel::Instance().ReqConfig(std::move(success), nullptr);
        };
        UserScoreSteps::Set(std::move(steps));

        ExtendsEntrances entrances = ExtendsEntrances::Get();
        // The first callback reports that the row was shown, the second reports the click and then
        // opens the page.
        entrances.rows[ExtendsSceneType::BonusPool] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_entrance_show); },
            [](QzExtendsEntrance&) {
                SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_entrance_click);
                QzBonusPoolModel::Instance().Show(nullptr);
            }};
        // Opens the page without the click report that the row sends.
        entrances.opens[ExtendsSceneType::BonusPool] = [] { QzBonusPoolModel::Instance().Show(nullptr); };
        ExtendsEntrances::Set(std::move(entrances));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
