#include "sdk/rewards/claims/VyAds.h"

#include "foundation/JsonFields.h"

namespace Zorvik::Marlo::QzSDK {

bool VyAds::Read(const nlohmann::json& json, VyAds& out) {
    if (!json.is_object()) return false;
    VyAds a;
    if (!JsonFields::Read(json, "levelMax", a.levelMax) ||
        !JsonFields::Read(json, "levelMaxPerRound", a.levelMaxPerRound) ||
        !JsonFields::Read(json, "currentLevel", a.currentLevel) || !JsonFields::Read(json, "video", a.video) ||
        !JsonFields::Read(json, "interstitial", a.interstitial) || !JsonFields::Read(json, "countdown", a.countdown) ||
        !JsonFields::Read(json, "lockInterval", a.lockInterval))
        return false;
    out = a;
    return true;
}

}  // namespace Zorvik::Marlo::QzSDK
