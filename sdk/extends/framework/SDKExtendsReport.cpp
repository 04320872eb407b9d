#include "sdk/extends/framework/SDKExtendsReport.h"

#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/extends/framework/ExtendsReportLine.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"

namespace Zorvik::Marlo::QzSDKExtends {

void SDKExtendsReport::Report(const std::string& eventName, const std::optional<Values>& values) {
    Values sent = values.value_or(Values{});
    ExtendsReportLine::Log(kLogPrefix, eventName, sent);
    QzSDK::TrackModel::ReportEvent(eventName, sent);
}

void SDKExtendsReport::TrackInvitePageShow() { Report(SDKExtendsReportEvent::invite_page_show); }
void SDKExtendsReport::TrackInviteClick() { Report(SDKExtendsReportEvent::invite_click); }
void SDKExtendsReport::TrackInviteEntranceClick() { Report(SDKExtendsReportEvent::invite_entrance_click); }
void SDKExtendsReport::TrackInviteEntranceShow() { Report(SDKExtendsReportEvent::invite_entrance_show); }

}  // namespace Zorvik::Marlo::QzSDKExtends
