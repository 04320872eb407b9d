#pragma once
#include <cstdint>

#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// Keys of the gateway operations whose features this build does not have yet. Each key moves
// to its feature's header when that feature is built; its name and signature stay.
namespace gateway {

// The new lucky wheel (QzNewWheelModel.Show).
inline constexpr Op<void(PageListener)> kOpenSlot{"OpenSlot", "the new lucky wheel"};
// The newcomer programme (QzNewcomerWelfareModel.Show) and its level count
// (UserScoreInfo.AddNewcomerWelfareData: task type, count).
inline constexpr Op<void(PageListener)> kOpenNewcomer{"OpenNewcomer", "the newcomer welfare"};
inline constexpr Op<void(int32_t taskType, int32_t count)> kAddNewcomerWelfareData{"AddNewcomerWelfareData",
                                                                                    "the newcomer welfare count"};
// The bonus pool (QzBonusPoolModel.Show).
inline constexpr Op<void()> kOpenBonusPool{"OpenBonusPool", "the bonus pool"};
// The holiday event's level count (QzChristmasTaskModel.AddChristmasTaskLevel).
inline constexpr Op<void()> kAddChristmas{"AddChristmas", "the holiday event"};

}  // namespace gateway
}  // namespace Zorvik::Marlo::QzSDK
