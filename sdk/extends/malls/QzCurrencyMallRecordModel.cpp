/*
 * Fetches the withdrawal records of one type into commonData and then opens their page, so the
 * view finds its data ready. An already open page or a failed fetch is reported as a blank OnFail
 * to the held listener, if there is one. The overloads without a type fetch nothing and only fail.
 */
#include "sdk/extends/malls/QzCurrencyMallRecordModel.h"

#include "sdk/rewards/withdraw/QzWithdrawUtils.h"

namespace Zorvik::Marlo::QzSDKExtends {

void QzCurrencyMallRecordModel::Show(int32_t sysCodes) {
    if (ViewIsShow(ExtendsSceneType::CurrencyMallRecord)) {
        if (listener) listener->OnFail(kBlank);
        return;
    }
    sceneType = ExtendsSceneType::CurrencyMallRecord;
    QzSDK::QzWithdrawUtils::GetWithdrawRecord(
        static_cast<QzSDK::QzWithdrawType>(sysCodes),
        [](const QzInvitationAdWithdrawRecord& record) {
            QzCurrencyMallRecordModel& self = Instance();
            self.commonData = record;
            self.sceneType = ExtendsSceneType::CurrencyMallRecord;
            self.ShowView();
        },
        [] {
            if (auto& held = Instance().listener) held->OnFail(kBlank);
        });
}

void QzCurrencyMallRecordModel::Show(Listener caller) {
    if (caller) caller->OnFail(kBlank);
}

void QzCurrencyMallRecordModel::ReqStar(Callback, Callback fail) {
    if (fail) fail();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
