#include "sdk/rewards/withdraw/WithdrawFeature.h"

#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/QzWithdrawView_BRL.h"
#include "sdk/rewards/withdraw/QzWithdrawView_IDR.h"
#include "sdk/rewards/withdraw/QzWithdrawView_NGN.h"
#include "sdk/rewards/withdraw/QzWithdrawView_RUB.h"
#include "sdk/rewards/withdraw/QzWithdrawView_THB.h"

namespace Zorvik::Marlo::QzSDK {

Feature WithdrawFeature::Describe() {
    Feature feature;
    feature.id = kId;
    feature.name = "cash-out";
    const char* layer = SDKResConfig::kDefaultSortingLayer;
    feature.Page({SceneCommonType::Withdraw, QzWithdrawView::kTemplatePath, layer}, QzWithdrawView::BuildTemplate);
    feature.Page({SceneCommonType::Withdraw_IDR, QzWithdrawView_IDR::kTemplatePath, layer},
                 QzWithdrawView_IDR::BuildTemplate);
    feature.Page({SceneCommonType::Withdraw_BRL, QzWithdrawView_BRL::kTemplatePath, layer},
                 QzWithdrawView_BRL::BuildTemplate);
    feature.Page({SceneCommonType::Withdraw_THB, QzWithdrawView_THB::kTemplatePath, layer},
                 QzWithdrawView_THB::BuildTemplate);
    feature.Page({SceneCommonType::Withdraw_RUB, QzWithdrawView_RUB::kTemplatePath, layer},
                 QzWithdrawView_RUB::BuildTemplate);
    feature.Page({SceneCommonType::Withdraw_NGN, QzWithdrawView_NGN::kTemplatePath, layer},
                 QzWithdrawView_NGN::BuildTemplate);
    feature.Answer(kShowView, [](QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
        QzWithdrawView::ShowView(std::move(info), std::move(withdrawSuccess));
    });
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
