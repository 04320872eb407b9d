#pragma once
#include <map>
#include <string>

namespace Zorvik::Marlo::QzSDKExtends {

// The one log line of an extension report: prefix, event name, the values as JSON.
class ExtendsReportLine {
public:
    static void Log(const char* prefix, const std::string& eventName, const std::map<std::string, std::string>& values);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
