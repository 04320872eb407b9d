#pragma once
#include <cstdint>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// Kinds of advert; the native layer gets the value as decimal text.
enum class AdType : int32_t {
    reward = 0,
    Interstitial = 1,
    reward2 = 2,
};

constexpr const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::reward: return "reward";
        case AdType::Interstitial: return "Interstitial";
        case AdType::reward2: return "reward2";
    }
    return "";
}

// "0", "1" or "2".
inline std::string AdTypeNumber(AdType type) { return std::to_string(static_cast<int32_t>(type)); }

}  // namespace Zorvik::Marlo::QzSDK
