/*
 * Plugs the wheel page into the SDK by filling a feature description with its template, its slot
 * and its connect step. Every way in ends at QzNewWheelModel's Show: the slot passes the caller's
 * listener on, while the entrance row and the opens entry pass none. Only the row reports its
 * showing and its click.
 */
#include "sdk/extends/newwheel/NewWheelFeature.h"

#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/newwheel/QzNewWheelModel.h"
#include "sdk/extends/newwheel/QzNewWheelView.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature NewWheelFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the new lucky wheel";
    feature.Page(ExtendsSceneType::NewLuckyWheel,
                 {QzNewWheelView::kTemplatePath, QzSDK::SDKResConfig::kDefaultSortingLayer}, QzNewWheelView::BuildTemplate);
    feature.Answer(kOpenSlot, [](QzSDK::PageListener listener) { QzNewWheelModel::Instance().Show(std::move(listener)); });
    feature.connect = [] {
        QzNewWheelView::RegisterPreparations();
        // Works on a local copy and puts it back with Set, so the entries of other scenes survive.
        ExtendsEntrances entrances = ExtendsEntrances::Get();
        entrances.rows[ExtendsSceneType::NewLuckyWheel] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::Report(SDKExtendsReportEvent::NewWheel_entrance_show); },
            [](QzExtendsEntrance&) {
                SDKExtendsReport::Report(SDKExtendsReportEvent::NewWheel_entrance_click);
                QzNewWheelModel::Instance().Show(nullptr);
            }};
        entrances.opens[ExtendsSceneType::NewLuckyWheel] = [] { QzNewWheelModel::Instance().Show(nullptr); };
        ExtendsEntrances::Set(std::move(entrances));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
