#include "sdk/extends/framework/SDKExtendsAFReport.h"

#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/extends/framework/ExtendsReportLine.h"

namespace Zorvik::Marlo::QzSDKExtends {

void SDKExtendsAFReport::Report(const std::string& eventName, const std::optional<Values>& values) {
    Values sent = values.value_or(Values{});
    ExtendsReportLine::Log(kLogPrefix, eventName, sent);
    QzSDK::TrackModel::ReportAFEvent(eventName, sent);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
