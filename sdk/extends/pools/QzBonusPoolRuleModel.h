#pragma once
#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The bonus pool's rule page: no request, the least withdrawable amount written by the caller.
class QzBonusPoolRuleModel : public ViewModel<QzBonusPoolRuleModel> {
public:
    double minAmount = 0;

    void Show(double amount, Listener listener);
    void Show(Listener listener) override;
    // Opens the page at once.
    void ReqStar(Callback success, Callback fail) override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
