#pragma once
#include <map>
#include <optional>
#include <string>

namespace Zorvik::Marlo::QzSDKExtends {

// The extensions' attribution channel: as SDKExtendsReport, through the core's attribution
// report.
class SDKExtendsAFReport {
public:
    using Values = std::map<std::string, std::string>;
    static constexpr const char* kLogPrefix = "[SDKExtendsAFReport] ";

    static void Report(const std::string& eventName, const std::optional<Values>& values = std::nullopt);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
