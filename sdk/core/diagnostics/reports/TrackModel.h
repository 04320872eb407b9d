#pragma once
#include <functional>
#include <map>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// Report transport: named events with text values through the native bridge.
class TrackModel {
public:
    using Values = std::map<std::string, std::string>;
    using Done = std::function<void()>;

    // The native answer's first field picks the callback: the failure word `fail`, the success
    // word `success`, anything else neither.
    static void ReportEvent(const std::string& eventName, const Values& values, Done success = {}, Done fail = {});
    // The attribution channel answers nothing: the callbacks are never called.
    static void ReportAFEvent(const std::string& eventName, const Values& values, Done success = {}, Done fail = {});
    static void ReportUserProfile(const Values& userData, Done success = {}, Done fail = {});
};

}  // namespace Zorvik::Marlo::QzSDK
