#include "sdk/extends/draws/DrawsFeature.h"

#include "sdk/extends/framework/QzExtendsEntrance.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature DrawsFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the lucky draw";
    feature.connect = [] {
        ExtendsEntrances entrances = ExtendsEntrances::Get();
        entrances.rows[ExtendsSceneType::LuckyDrawPhone] = {
            [](QzExtendsEntrance&) { SDKExtendsReport::Report(SDKExtendsReportEvent::lucky_draw_entrance_show); },
            [](QzExtendsEntrance&) {
                // The draw opens first, and only then is the click reported.
                QzExtendsEntrance::Open(ExtendsSceneType::LuckyDrawPhone);
                SDKExtendsReport::Report(SDKExtendsReportEvent::lucky_draw_entrance_click);
            }};
        ExtendsEntrances::Set(std::move(entrances));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
