#pragma once
#include <cstdint>

namespace Zorvik::Marlo::QzSDKExtends {

// The tabs of a mall.
enum class PointsMallEnum : int32_t { None = 0, Money = 1, GiftCard = 2, Goods = 3 };

}  // namespace Zorvik::Marlo::QzSDKExtends
