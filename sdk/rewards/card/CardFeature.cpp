#include "sdk/rewards/card/CardFeature.h"

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/rewards/card/QzCreditCardGiftView.h"
#include "sdk/rewards/card/QzCreditCardMaskView.h"
#include "sdk/rewards/card/QzCreditCardView.h"

namespace Zorvik::Marlo::QzSDK {

Feature CardFeature::Describe() {
    Feature feature;
    feature.name = "the virtual card";
    const std::string layer = SDKResConfig::kDefaultSortingLayer;
    feature.commonPages.push_back({SceneCommonType::CreditCard, QzCreditCardView::kTemplatePath, layer});
    feature.commonPages.push_back({SceneCommonType::CreditCardMask, QzCreditCardMaskView::kTemplatePath, layer});
    feature.commonPages.push_back({SceneCommonType::CreditCardGiftView, QzCreditCardGiftView::kTemplatePath, layer});
    feature.Operation<void()>(kShowCreditCard, [] { QzCreditCardView::ShowView(); });
    feature.connect = [] {
        QzCreditCardView::RegisterTemplate();
        QzCreditCardMaskView::RegisterTemplate();
        QzCreditCardGiftView::RegisterTemplate();
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
