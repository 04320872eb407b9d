#include "sdk/rewards/guides/GuidesFeature.h"

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/rewards/guides/QzGuideView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"
#include "sdk/rewards/guides/QzGuideView_DailyBonus.h"
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"
#include "sdk/rewards/guides/QzGuideView_IntegralWall.h"
#include "sdk/rewards/guides/QzGuideView_PointsMall.h"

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
    feature.connect = [] {
        QzGuideView::RegisterTemplate();
        QzGuideView_ButtonClick::RegisterTemplate();
        QzGuideView_FriendRebate::RegisterTemplate();
        QzGuideView_IntegralWall::RegisterTemplate();
        QzGuideView_PointsMall::RegisterTemplate();
        QzGuideView_DailyBonus::RegisterTemplate();
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
