#include "sdk/core/QzGameSceneConfig.h"

#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"
#include "sdk/core/GameCode.h"

namespace Zorvik::Marlo::QzSDK {

QzGameSceneConfig QzGameSceneConfig::Default(std::string_view gameCode) {
    QzGameSceneConfig c;
    auto code = ParseGameCode(gameCode);
    if (code == GameCode::Openbox__float) {
        c.firstTimes = 2, c.lockInterval = 30, c.lockTimes = 2;
    } else if (code == GameCode::Openbox__offline) {
        c.firstTimes = 0, c.lockInterval = 30, c.lockTimes = 0;
    } else if (code == GameCode::Openbox__bubble || code == GameCode::Openbox__popup) {
        c.firstTimes = 5, c.lockInterval = 30, c.lockTimes = 5;
    }
    return c;
}

bool QzGameSceneConfig::Read(const nlohmann::json& j, QzGameSceneConfig& c) {
    using JsonFields::Read;
    std::string code;
    bool hasCode = j.is_object() && j.contains("gameCode") && !j["gameCode"].is_null();
    if (!Read(j, "gameCode", code)) return false;
    c.gameCode = hasCode ? std::optional<std::string>(std::move(code)) : std::nullopt;
    return Read(j, "firstTimes", c.firstTimes) && Read(j, "lockInterval", c.lockInterval) &&
           Read(j, "lockTimes", c.lockTimes) && Read(j, "levelMaxPerRound", c.levelMaxPerRound) &&
           Read(j, "levelMaxPerDay", c.levelMaxPerDay) && Read(j, "firstInterstitial", c.firstInterstitial) &&
           Read(j, "screenInterstitial", c.screenInterstitial) && Read(j, "doubles", c.doubles);
}

nlohmann::json QzGameSceneConfig::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    if (gameCode) j["gameCode"] = *gameCode;
    j["firstTimes"] = firstTimes;
    j["lockInterval"] = lockInterval;
    j["lockTimes"] = lockTimes;
    j["levelMaxPerRound"] = levelMaxPerRound;
    j["levelMaxPerDay"] = levelMaxPerDay;
    j["firstInterstitial"] = firstInterstitial;
    j["screenInterstitial"] = screenInterstitial;
    j["doubles"] = doubles;
    return j;
}

}  // namespace Zorvik::Marlo::QzSDK
