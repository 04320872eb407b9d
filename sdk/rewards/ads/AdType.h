#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace Zorvik::Marlo::QzSDK {

// Kinds of advert; the native layer gets the value as decimal text.
enum class AdType : int32_t {
    reward = 0,
    Interstitial = 1,
    reward2 = 2,
};

inline constexpr auto kAdTypeNames = engine::MakeEnumNames<AdType>({"reward", "Interstitial", "reward2"});

constexpr std::string_view AdTypeName(AdType type) { return kAdTypeNames.Name(type); }

// "0", "1" or "2".
inline std::string AdTypeNumber(AdType type) { return std::to_string(static_cast<int32_t>(type)); }

}  // namespace Zorvik::Marlo::QzSDK
