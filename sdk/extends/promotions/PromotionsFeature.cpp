/*
 * Builds the descriptor that ties two scene types, the app pop-up and the media pop-up, to their
 * pages: each gets its template path, the shared default sorting layer and the function that
 * builds its template.
 */
#include "sdk/extends/promotions/PromotionsFeature.h"

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/extends/promotions/QzPromotionModels.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature PromotionsFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the cross-promotion pop-ups";
    const char* layer = QzSDK::SDKResConfig::kDefaultSortingLayer;
    feature.Page(ExtendsSceneType::PopUpAd, {QzPopUpAdView::kTemplatePath, layer}, QzPopUpAdView::BuildTemplate);
    feature.Page(ExtendsSceneType::WeMedia, {QzWeMediaAdView::kTemplatePath, layer}, QzWeMediaAdView::BuildTemplate);
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
