#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace Zorvik::Marlo::QzSDK {

// Banner sizes; the native layer gets the value's name. Every caller passes size_smart.
enum class BannerType : int32_t {
    size_32050 = 0,
    size_32090 = 1,
    size_30050 = 2,
    size_smart = 3,
};

inline constexpr auto kBannerTypeNames = engine::MakeEnumNames<BannerType>({
    "size_32050", "size_32090", "size_30050", "size_smart"});

constexpr std::string_view BannerTypeName(BannerType type) { return kBannerTypeNames.Name(type); }

}  // namespace Zorvik::Marlo::QzSDK
