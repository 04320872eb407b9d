#include "sdk/rewards/guides/GuidesFeature.h"

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/rewards/guides/QzGuideView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "sdk/rewards/guides/QzGuideView_DailyBonus.h"
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"
#include "sdk/rewards/guides/QzGuideView_IntegralWall.h"
#include "sdk/rewards/guides/QzGuideView_NewWheel.h"
#include "sdk/rewards/guides/QzGuideView_OldInvited.h"
#include "sdk/rewards/guides/QzGuideView_PointsMall.h"
#include "sdk/rewards/guides/QzGuideView_PointsMall_NewUser.h"

namespace Zorvik::Marlo::QzSDK {

Feature GuidesFeature::Describe() {
    Feature feature;
    feature.name = "the guides";
    auto page = [&feature](SceneCommonType type, const char* path) {
        feature.commonPages.push_back({type, path, SDKResConfig::kDefaultSortingLayer});
    };
    page(SceneCommonType::GuideView, QzGuideView::kTemplatePath);
    page(SceneCommonType::GuideView_ButtonClick, QzGuideView_ButtonClick::kTemplatePath);
    page(SceneCommonType::GuideView_FriendRebate, QzGuideView_FriendRebate::kTemplatePath);
    page(SceneCommonType::GuideView_IntegralWall, QzGuideView_IntegralWall::kTemplatePath);
    page(SceneCommonType::GuideView_PointsMall, QzGuideView_PointsMall::kTemplatePath);
    page(SceneCommonType::GuideView_DailyBonus, QzGuideView_DailyBonus::kTemplatePath);
    page(SceneCommonType::QzGuideView_OldInvited, QzGuideView_OldInvited::kTemplatePath);
    page(SceneCommonType::QzGuideView_NewWheel, QzGuideView_NewWheel::kTemplatePath);
    page(SceneCommonType::GuideView_PointsMall_NewUser, QzGuideView_PointsMall_NewUser::kTemplatePath);
    feature.connect = [] {
        QzGuideView::RegisterTemplate();
        QzGuideView_ButtonClick::RegisterTemplate();
        QzGuideView_FriendRebate::RegisterTemplate();
        QzGuideView_IntegralWall::RegisterTemplate();
        QzGuideView_PointsMall::RegisterTemplate();
        QzGuideView_DailyBonus::RegisterTemplate();
        QzGuideView_OldInvited::RegisterTemplate();
        QzGuideView_NewWheel::RegisterTemplate();
        QzGuideView_PointsMall_NewUser::RegisterTemplate();
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
