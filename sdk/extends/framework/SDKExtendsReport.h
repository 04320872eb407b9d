#pragma once
#include <map>
#include <optional>
#include <string>

namespace Zorvik::Marlo::QzSDKExtends {

// The extensions' report channel: one log line with the event and its values, then the core's
// report. No result and no failure path.
class SDKExtendsReport {
public:
    using Values = std::map<std::string, std::string>;
    static constexpr const char* kLogPrefix = "[SDKExtendsReport] ";

    // Absent values are sent as an empty map.
    static void Report(const std::string& eventName, const std::optional<Values>& values = std::nullopt);

    // The invitation's reports, each without values.
    static void TrackInvitePageShow();
    static void TrackInviteClick();
    static void TrackInviteEntranceClick();
    static void TrackInviteEntranceShow();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
