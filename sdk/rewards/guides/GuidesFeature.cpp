/*
 * Describes the guides as one feature record: an id, a name and a page entry for each guide class
 * included here. An entry ties a scene type to the template path and the function that fills the
 * page's root object. Describe opens no page itself; it fills the record and returns it by value.
 */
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
    feature.id = kId;
    feature.name = "the guides";
    // The pointer parameter only lets the compiler deduce Guide; its value is never read, so the
    // calls below can pass null. Scene type and class are paired by hand, so an entry must use the
    // same type that the guide opens itself with.
    auto page = [&feature]<typename Guide>(SceneCommonType type, Guide*) {
        feature.Page({type, Guide::kTemplatePath, SDKResConfig::kDefaultSortingLayer}, Guide::BuildTemplate);
    };
    page(SceneCommonType::GuideView, static_cast<QzGuideView*>(nullptr));
    page(SceneCommonType::GuideView_ButtonClick, static_cast<QzGuideView_ButtonClick*>(nullptr));
    page(SceneCommonType::GuideView_FriendRebate, static_cast<QzGuideView_FriendRebate*>(nullptr));
    page(SceneCommonType::GuideView_IntegralWall, static_cast<QzGuideView_IntegralWall*>(nullptr));
    page(SceneCommonType::GuideView_PointsMall, static_cast<QzGuideView_PointsMall*>(nullptr));
    page(SceneCommonType::GuideView_DailyBonus, static_cast<QzGuideView_DailyBonus*>(nullptr));
    page(SceneCommonType::QzGuideView_OldInvited, static_cast<QzGuideView_OldInvited*>(nullptr));
    page(SceneCommonType::QzGuideView_NewWheel, static_cast<QzGuideView_NewWheel*>(nullptr));
    page(SceneCommonType::GuideView_PointsMall_NewUser, static_cast<QzGuideView_PointsMall_NewUser*>(nullptr));
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
