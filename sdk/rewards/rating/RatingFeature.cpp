/*
 * Describes the rating page as a feature: the page entry with its template builder, and a connect
 * action that installs the rating opener.
 */
#include "sdk/rewards/rating/RatingFeature.h"

#include "sdk/rewards/rating/QzRateView.h"

namespace Zorvik::Marlo::QzSDK {

Feature RatingFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "the rating page";
    feature.Page({SceneCommonType::RateView, QzRateView::kTemplatePath, SDKResConfig::kDefaultSortingLayer},
                 QzRateView::BuildTemplate);
    feature.connect = [] { QzRateView::ConnectStartup(); };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
