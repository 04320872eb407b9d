#pragma once
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"
#include "sdk/rewards/withdraw/QzWithdrawType.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The withdrawal-record page's model. One page lists the withdrawals of one or more sources;
// it opens as the bonus pool's records (BonusPoolRecord) or as everyone else's
// (DailyBonusRecord), and the two count as separate pages. Each request opens the page type
// it was made for, whatever another entry asked in between.
class QzBonusPoolRecordModel : public ViewModel<QzBonusPoolRecordModel, QzInvitationAdWithdrawRecord> {
public:
    // The bonus pool's records (gate bonus_pool); the listener is kept.
    void Show(Listener listener) override;
    // The new-user envelope's and the daily bonus's records in one request (gate daily_bonus).
    void ShowDailyBonus();
    // The records of one source (no gate).
    void Show(QzSDK::QzWithdrawType sysCodes);
    // A record at hand, without a request (no gate).
    void Show(const QzInvitationAdWithdrawRecord& record);

    // The bonus pool's records; `success` runs after the page opened.
    void ReqStar(Callback success, Callback fail) override;

private:
    // The answer of a request made for `page`: the record is kept and that page opens.
    void Open(ExtendsSceneType page, const QzInvitationAdWithdrawRecord& record);
    // The held listener hears the refusal or failure (there may be none).
    void FailHeld();
};

}  // namespace Zorvik::Marlo::QzSDKExtends
