/*
 * Converts the login settings between JSON and the struct. Reading starts from a constructed
 * object and overwrites the members it finds; writing emits the fields under the same names, so
 * what ToJson gives can be read back by FromJson.
 */
#include "sdk/core/config/LoginConfig.h"

#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"
#include "sdk/platform/NativeProtocol.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

using Json = nlohmann::json;
using JsonFields::Read;

// Reads straight into the target and stops at the first failure, so a false result can leave it
// partly filled.
bool ReadTopOn(const Json& j, TopOnConfig& t) {
    return Read(j, "appKey", t.appKey) && Read(j, "appId", t.appId) && Read(j, "rewardUnitId", t.rewardUnitId) &&
           Read(j, "rewardUnitId2", t.rewardUnitId2) && Read(j, "interUnitId", t.interUnitId) &&
           Read(j, "bannerUnitId", t.bannerUnitId);
}

}  // namespace

// Both native words are in place before any JSON is read, so settings without these members still
// carry them.
LoginConfig::LoginConfig()
    : waitForATTTimeout(Platform::NativeProtocol::FailureWord), cversion(Platform::NativeProtocol::SuccessWord) {}

std::optional<LoginConfig> LoginConfig::FromJson(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    LoginConfig c;
    // Stays null when the member is absent; the TopOn keys then remain empty and reading goes on.
    const Json* topOn = nullptr;
    bool ok = Read(j, "appleAppID", c.appleAppID) && Read(j, "waitForATTTimeout", c.waitForATTTimeout) &&
              Read(j, "is_AppKey", c.is_AppKey) && JsonFields::ReadObject(j, "topOnConfig", topOn) &&
              (!topOn || ReadTopOn(*topOn, c.topOnConfig)) && Read(j, "ascribeKey", c.ascribeKey) &&
              Read(j, "adjustAppToken", c.adjustAppToken) && Read(j, "taAppID", c.taAppID) &&
              Read(j, "isDebug", c.isDebug) && Read(j, "customHost", c.customHost) &&
              Read(j, "debugHost", c.debugHost) && Read(j, "centerHost", c.centerHost) && Read(j, "channel", c.channel) &&
              Read(j, "cversion", c.cversion) && Read(j, "prdid", c.prdid) && Read(j, "startFrom", c.startFrom) &&
              Read(j, "tag", c.tag) && Read(j, "enableInnerTrack", c.enableInnerTrack) &&
              Read(j, "isOpenLog", c.isOpenLog);
    // The half-filled object is dropped here, so a caller gets all of the settings or none.
    if (!ok) return std::nullopt;
    return c;
}

Json LoginConfig::ToJson() const {
    const auto& t = topOnConfig;
    Json j = Json::object();
    j["appleAppID"] = appleAppID;
    j["waitForATTTimeout"] = waitForATTTimeout;
    j["is_AppKey"] = is_AppKey;
    // Nested under its own key, because FromJson looks for these names inside this object and not
    // at the top level.
    j["topOnConfig"] = {{"appKey", t.appKey},           {"appId", t.appId},
                        {"rewardUnitId", t.rewardUnitId}, {"rewardUnitId2", t.rewardUnitId2},
                        {"interUnitId", t.interUnitId},   {"bannerUnitId", t.bannerUnitId}};
    j["ascribeKey"] = ascribeKey;
    j["adjustAppToken"] = adjustAppToken;
    j["taAppID"] = taAppID;
    j["isDebug"] = isDebug;
    j["customHost"] = customHost;
    j["debugHost"] = debugHost;
    j["centerHost"] = centerHost;
    j["channel"] = channel;
    j["cversion"] = cversion;
    j["prdid"] = prdid;
    j["startFrom"] = startFrom;
    j["tag"] = tag;
    j["enableInnerTrack"] = enableInnerTrack;
    j["isOpenLog"] = isOpenLog;
    return j;
}

}  // namespace Zorvik::Marlo::QzSDK
