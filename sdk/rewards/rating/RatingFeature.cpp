#include "sdk/rewards/rating/RatingFeature.h"

#include "sdk/rewards/rating/QzRateView.h"

namespace Zorvik::Marlo::QzSDK {

Feature RatingFeature::Describe() {
    Feature feature;
    feature.name = "the rating page";
    feature.commonPages.push_back(
        {SceneCommonType::RateView, QzRateView::kTemplatePath, SDKResConfig::kDefaultSortingLayer});
    feature.connect = [] { QzRateView::ConnectStartup(); };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
