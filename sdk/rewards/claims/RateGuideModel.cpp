#include "sdk/rewards/claims/RateGuideModel.h"

#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDK {

void RateGuideModel::OpenRateGuide() { Platform::PlatformUtil::GetInstance().OpenRateGuide(); }

}  // namespace Zorvik::Marlo::QzSDK
