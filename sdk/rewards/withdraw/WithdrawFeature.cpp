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
    feature.name = "cash-out";
    const char* layer = SDKResConfig::kDefaultSortingLayer;
    feature.commonPages = {
        {SceneCommonType::Withdraw, QzWithdrawView::kTemplatePath, layer},
        {SceneCommonType::Withdraw_IDR, QzWithdrawView_IDR::kTemplatePath, layer},
        {SceneCommonType::Withdraw_BRL, QzWithdrawView_BRL::kTemplatePath, layer},
        {SceneCommonType::Withdraw_THB, QzWithdrawView_THB::kTemplatePath, layer},
        {SceneCommonType::Withdraw_RUB, QzWithdrawView_RUB::kTemplatePath, layer},
        {SceneCommonType::Withdraw_NGN, QzWithdrawView_NGN::kTemplatePath, layer},
    };
    feature.Operation<ShowView>(kShowView, [](QzWithdrawInfo info, std::function<void()> withdrawSuccess) {
        QzWithdrawView::ShowView(std::move(info), std::move(withdrawSuccess));
    });
    feature.connect = [] {
        QzWithdrawView::RegisterTemplate();
        QzWithdrawView_IDR::RegisterTemplate();
        QzWithdrawView_BRL::RegisterTemplate();
        QzWithdrawView_THB::RegisterTemplate();
        QzWithdrawView_RUB::RegisterTemplate();
        QzWithdrawView_NGN::RegisterTemplate();
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDK
