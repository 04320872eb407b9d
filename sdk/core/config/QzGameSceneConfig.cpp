/*
 * Supplies the built-in show rules of a game code and moves rules in and out of JSON. Reading
 * changes only the members present, so what the target held before stands for the rest.
 */
#include "sdk/core/config/QzGameSceneConfig.h"

#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"
#include "sdk/core/config/GameCode.h"

namespace Zorvik::Marlo::QzSDK {

// The result carries no gameCode even though the caller names one; that is how a default is told
// from the server's rules.
QzGameSceneConfig QzGameSceneConfig::Default(std::string_view gameCode) {
    QzGameSceneConfig c;
    auto code = ParseGameCode(gameCode);
    // An unknown name parses to an empty optional, which equals none of the codes. It ends, like
    // Slot, with the member initialisers: one level per round and no daily limit.
    if (code == GameCode::Openbox__float) {
        c.firstTimes = 2, c.lockInterval = 30, c.lockTimes = 2;
    } else if (code == GameCode::Openbox__offline) {
        c.firstTimes = 0, c.lockInterval = 30, c.lockTimes = 0;
    } else if (code == GameCode::Openbox__bubble || code == GameCode::Openbox__popup) {
        c.firstTimes = 5, c.lockInterval = 30, c.lockTimes = 5;
    }
    return c;
}

bool QzGameSceneConfig::Read(JsonReader& r, QzGameSceneConfig& c) {
    using JsonFields::Read;
    return JsonFields::ReadMembers(r, [&](std::string_view key) {
        if (key == "gameCode") {
            // null, like an absent code, marks a built-in default
            if (r.Peek() == JsonReader::Type::Null) {
                // The target may already hold a code, for example from a duplicate key, so null
                // has to clear it.
                c.gameCode.reset();
                return r.ReadNull();
            }
            return Read(r, c.gameCode.emplace());
        }
        if (key == "firstTimes") return Read(r, c.firstTimes);
        if (key == "lockInterval") return Read(r, c.lockInterval);
        if (key == "lockTimes") return Read(r, c.lockTimes);
        if (key == "levelMaxPerRound") return Read(r, c.levelMaxPerRound);
        if (key == "levelMaxPerDay") return Read(r, c.levelMaxPerDay);
        if (key == "firstInterstitial") return Read(r, c.firstInterstitial);
        if (key == "screenInterstitial") return Read(r, c.screenInterstitial);
        if (key == "doubles") return Read(r, c.doubles);
        return r.Skip();
    });
}

nlohmann::json QzGameSceneConfig::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    // Left out instead of written as null; a fresh target reads both as a built-in default.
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
