#include "sdk/extends/guess/GuessFeature.h"

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/guess/QzGuessColorModel.h"
#include "sdk/extends/guess/QzGuessColorView.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature GuessFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "guess the card";
    feature.Page(ExtendsSceneType::GuessColor,
                 {QzGuessColorView::kTemplatePath, QzSDK::SDKResConfig::kDefaultSortingLayer},
                 QzGuessColorView::BuildTemplate);
    feature.connect = [] {
        ExtendsEntrances entrances = ExtendsEntrances::Get();
        entrances.opens[ExtendsSceneType::GuessColor] = [] { QzGuessColorModel::Instance().Show(nullptr); };
        entrances.rows[ExtendsSceneType::GuessColor] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::Report(SDKExtendsReportEvent::Guess_Color_entrance_show); },
            [](QzExtendsEntrance&) {
                SDKExtendsReport::Report(SDKExtendsReportEvent::Guess_Color_entrance_click);
                QzGuessColorModel::Instance().Show(nullptr);
            }};
        ExtendsEntrances::Set(std::move(entrances));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
