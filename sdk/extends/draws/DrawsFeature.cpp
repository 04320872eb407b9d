/*
 * Describes the lucky draw to the feature registry: its two pages with their template builders,
 * and a connect step that hooks up its entrance. Nothing is opened here; the callbacks reach the
 * model singleton when they are run.
 */
#include "sdk/extends/draws/DrawsFeature.h"

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/extends/draws/QzLuckyDrawPhoneModel.h"
#include "sdk/extends/draws/QzLuckyDrawPhoneView.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature DrawsFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the lucky draw";
    const std::string layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    feature.Page(ExtendsSceneType::LuckyDrawPhone, {QzLuckyDrawPhoneView::kTemplatePath, layer},
                 QzLuckyDrawPhoneView::BuildTemplate);
    feature.Page(ExtendsSceneType::LuckyDrawPhoneRule, {QzLuckyDrawRuleView::kTemplatePath, layer},
                 QzLuckyDrawRuleView::BuildTemplate);
    // Captures nothing, so it can be kept and run after Describe has returned.
    feature.connect = [] {
        QzLuckyDrawPhoneView::RegisterPreparations();
        // The table is read, extended and stored back whole; starting from an empty one would drop
        // the rows already in it.
        ExtendsEntrances entrances = ExtendsEntrances::Get();
        // The click opens first, then reports.
        entrances.rows[ExtendsSceneType::LuckyDrawPhone] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::Report(SDKExtendsReportEvent::lucky_draw_entrance_show); },
            [](QzExtendsEntrance&) {
                QzLuckyDrawPhoneModel::Instance().Show(nullptr);
                SDKExtendsReport::Report(SDKExtendsReportEvent::lucky_draw_entrance_click);
            }};
        // Opens the same page as the click but sends no click report.
        entrances.opens[ExtendsSceneType::LuckyDrawPhone] = [] { QzLuckyDrawPhoneModel::Instance().Show(nullptr); };
        ExtendsEntrances::Set(std::move(entrances));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
