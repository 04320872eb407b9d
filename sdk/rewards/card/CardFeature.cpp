/*
 * Builds the feature record that ties the three card pages to their scene types, template paths
 * and builder functions, all on the default sorting layer, and that answers the show-card
 * operation.
 */
#include "sdk/rewards/card/CardFeature.h"

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/rewards/card/QzCreditCardGiftView.h"
#include "sdk/rewards/card/QzCreditCardMaskView.h"
#include "sdk/rewards/card/QzCreditCardView.h"

namespace Zorvik::Marlo::QzSDK {

Feature CardFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "the virtual card";
    const std::string layer = SDKResConfig::kDefaultSortingLayer;
    feature.Page({SceneCommonType::CreditCard, QzCreditCardView::kTemplatePath, layer}, QzCreditCardView::BuildTemplate);
    feature.Page({SceneCommonType::CreditCardMask, QzCreditCardMaskView::kTemplatePath, layer},
                 QzCreditCardMaskView::BuildTemplate);
    feature.Page({SceneCommonType::CreditCardGiftView, QzCreditCardGiftView::kTemplatePath, layer},
                 QzCreditCardGiftView::BuildTemplate);
    // The overload without a callback opens the page even when the server's reply holds no card.
    feature.Answer(kShowCreditCard, [] { QzCreditCardView::ShowView(); });
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
