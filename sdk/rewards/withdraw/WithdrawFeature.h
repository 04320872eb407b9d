#pragma once
#include <functional>

#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"

namespace Zorvik::Marlo::QzSDK {

// Cash-out: the withdrawal service, the entry with its e-mail page and the five currency
// pages (their common-table rows and templates).
struct WithdrawFeature {
    // The withdrawal entry (QzWithdrawView::ShowView), for pages that continue with a payout.
    static constexpr const char* kId = "withdraw";
    static constexpr Op<void(QzWithdrawInfo info, std::function<void()> withdrawSuccess)> kShowView{
        "ShowWithdrawView", "the withdrawal"};

    static Feature Describe();
};

}  // namespace Zorvik::Marlo::QzSDK
