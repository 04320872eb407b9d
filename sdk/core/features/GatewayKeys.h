#pragma once
#include <cstdint>

#include "sdk/core/features/FeatureRegistry.h"

namespace Zorvik::Marlo::QzSDK {

// Keys of the gateway operations whose features this build does not have yet. Each key moves
// to its feature's header when that feature is built; its name and signature stay.
namespace gateway {

// The newcomer programme's counters (UserScoreInfo.AddNewcomerWelfareData: task type, count);
// the advert flow below the extensions counts through it too, so the key stays here.
inline constexpr Op<void(int32_t taskType, int32_t count)> kAddNewcomerWelfareData{"AddNewcomerWelfareData",
                                                                                    "the newcomer welfare count"};

}  // namespace gateway
}  // namespace Zorvik::Marlo::QzSDK
