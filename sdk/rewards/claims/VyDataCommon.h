#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "sdk/rewards/claims/VyAds.h"
#include "sdk/rewards/claims/VyAward.h"
#include "sdk/rewards/claims/VyUserCoin.h"

namespace Zorvik::Marlo::QzSDK {

// The common reward reply: what was awarded, the coin account after it, the feature's advert
// rules. A member the reply lacks stays none, and readers must treat it so.
struct VyDataCommon {
    std::optional<VyAward> award;
    std::optional<VyUserCoin> userCoin;
    std::optional<VyAds> ads;

    virtual ~VyDataCommon() = default;

    // Both members a settlement needs.
    bool HasAwardAndCoin() const { return award && userCoin; }

    // Reads the three members into `out`; false when one has the wrong shape.
    static bool ReadCommon(const nlohmann::json& json, VyDataCommon& out);
    static std::optional<VyDataCommon> FromJson(const nlohmann::json& json);
};

}  // namespace Zorvik::Marlo::QzSDK
