#include "sdk/rewards/guides/GuidesFeature.h"

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/rewards/guides/QzGuideView.h"
#include "sdk/rewards/guides/QzGuideView_ButtonClick.h"

namespace Zorvik::Marlo::QzSDK {

Feature GuidesFeature::Describe() {
    Feature feature;
    feature.name = "the guides";
    auto page = [&feature](SceneCommonType type, const char* path) {
        feature.commonPages.push_back({type, path, SDKResConfig::kDefaultSortingLayer});
    };
    page(SceneCommonType::GuideView, QzGuideView::kTemplatePath);
    page(SceneCommonType::GuideView_ButtonClick, QzGuideView_ButtonClick::kTemplatePath);
    feature.connect = [] {
        QzGuideView::RegisterTemplate();
        QzGuideView_ButtonClick::RegisterTemplate();
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
