#pragma once
#include <cstdint>

#include "sdk/extends/framework/ViewModel.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The currency mall's redemption records: fetched for one withdrawal type and shown on their
// page. No gate; the page is never fetched twice while it is open.
class QzCurrencyMallRecordModel : public ViewModel<QzCurrencyMallRecordModel, QzInvitationAdWithdrawRecord> {
public:
    // `sysCodes`: a QzWithdrawType value.
    void Show(int32_t sysCodes);
    // Nothing calls these: the page opens only through Show(type).
    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
