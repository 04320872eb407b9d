#include "sdk/Features.h"

#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/extends/framework/FrameworkFeature.h"
#include "sdk/extends/invites/OldInvitedFeature.h"
#include "sdk/extends/malls/MallsFeature.h"
#include "sdk/extends/notices/NoticesFeature.h"
#include "sdk/extends/pools/PoolsFeature.h"
#include "sdk/extends/score/ScoreFeature.h"
#include "sdk/extends/tasks/NoviceTaskFeature.h"
#include "sdk/rewards/ads/AdsFeature.h"
#include "sdk/rewards/boxes/BoxesFeature.h"
#include "sdk/rewards/card/CardFeature.h"
#include "sdk/rewards/claims/ClaimsFeature.h"
#include "sdk/rewards/guides/GuidesFeature.h"
#include "sdk/rewards/rating/RatingFeature.h"
#include "sdk/rewards/withdraw/WithdrawFeature.h"
#include "sdk/rewards/scratch/ScratchFeature.h"
#include "sdk/rewards/signin/SignInFeature.h"
#include "sdk/rewards/slot/SlotFeature.h"
#include "sdk/rewards/wheel/WheelFeature.h"

namespace Zorvik::Marlo::QzSDK {

// One line a feature.
void RegisterFeatures() {
    FeatureRegistry::Register(QzSDKExtends::FrameworkFeature::Describe());
    FeatureRegistry::Register(QzSDKExtends::ScoreFeature::Describe());
    FeatureRegistry::Register(ClaimsFeature::Describe());
    FeatureRegistry::Register(QzSDKExtends::NoviceTaskFeature::Describe());
    FeatureRegistry::Register(QzSDKExtends::MallsFeature::Describe());
    FeatureRegistry::Register(QzSDKExtends::OldInvitedFeature::Describe());
    FeatureRegistry::Register(QzSDKExtends::NoticesFeature::Describe());
    FeatureRegistry::Register(QzSDKExtends::PoolsFeature::Describe());
    FeatureRegistry::Register(AdsFeature::Describe());
    FeatureRegistry::Register(RatingFeature::Describe());
    FeatureRegistry::Register(WithdrawFeature::Describe());
    FeatureRegistry::Register(ScratchFeature::Describe());
    FeatureRegistry::Register(SlotFeature::Describe());
    FeatureRegistry::Register(WheelFeature::Describe());
    FeatureRegistry::Register(SignInFeature::Describe());
    FeatureRegistry::Register(GuidesFeature::Describe());
    FeatureRegistry::Register(BoxesFeature::Describe());
    FeatureRegistry::Register(CardFeature::Describe());
}

}  // namespace Zorvik::Marlo::QzSDK
