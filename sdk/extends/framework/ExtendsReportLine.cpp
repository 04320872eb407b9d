/*
 * Writes an event as one info line, its values dumped as a JSON object; dump throws on text that
 * is not valid UTF-8.
 */
#include "sdk/extends/framework/ExtendsReportLine.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Zorvik::Marlo::QzSDKExtends {

void ExtendsReportLine::Log(const char* prefix, const std::string& eventName,
                            const std::map<std::string, std::string>& values) {
    engine::Log::Info("{}event {} values {}", prefix, eventName, nlohmann::json(values).dump());
}

}  // namespace Zorvik::Marlo::QzSDKExtends
