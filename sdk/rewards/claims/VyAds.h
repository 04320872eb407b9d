#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Zorvik::Marlo::QzSDK {

// The advert rules of a feature in a reward record.
struct VyAds {
    int32_t levelMax = 1;
    int32_t levelMaxPerRound = 1;
    int32_t currentLevel = 0;  // plays so far (the achievement step comes from it)
    int32_t video = 1;
    int32_t interstitial = 0;  // 1: an interstitial plays as the settlement page closes
    int32_t countdown = 0;
    int32_t lockInterval = 0;

    static bool Read(const nlohmann::json& json, VyAds& out);
};

}  // namespace Zorvik::Marlo::QzSDK
