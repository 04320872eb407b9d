#pragma once
#include <cstdint>

namespace Zorvik::Marlo::QzSDK {

// Banner sizes; the native layer gets the value's name. Every caller passes size_smart.
enum class BannerType : int32_t {
    size_32050 = 0,
    size_32090 = 1,
    size_30050 = 2,
    size_smart = 3,
};

constexpr const char* BannerTypeName(BannerType type) {
    switch (type) {
        case BannerType::size_32050: return "size_32050";
        case BannerType::size_32090: return "size_32090";
        case BannerType::size_30050: return "size_30050";
        case BannerType::size_smart: return "size_smart";
    }
    return "";
}

}  // namespace Zorvik::Marlo::QzSDK
