/*
 * Decides which withdrawal-record page opens and who hears when it does not. Each entry first
 * checks that its page is not already showing, some also check the entrance, and then a record is
 * requested or taken as given. Successful paths meet in Open, which fills the shared model and
 * shows the view. Failures go either to the caller passed in or to the listener held from an
 * earlier Show.
 */
#include "sdk/extends/pools/QzBonusPoolRecordModel.h"

#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"

namespace Zorvik::Marlo::QzSDKExtends {

using QzSDK::QzWithdrawType;
using QzSDK::QzWithdrawUtils;

// Record and page type are both written before ShowView, since the view reads commonData when it
// starts. The type is set again here because another entry may have changed sceneType while the
// request was out.
void QzBonusPoolRecordModel::Open(ExtendsSceneType page, const QzInvitationAdWithdrawRecord& record) {
    commonData = record;
    sceneType = page;
    ShowView();
}

void QzBonusPoolRecordModel::FailHeld() {
    if (listener) listener->OnFail(kBlank);
}

void QzBonusPoolRecordModel::Show(Listener caller) {
    // A refused caller is answered directly and the listener already held stays in place, so a
    // second tap cannot take over from the page that is open.
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::BonusPoolRecord) ||
        ViewIsShow(ExtendsSceneType::BonusPoolRecord)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::BonusPoolRecord;
    // The failure goes to the captured caller, not to the listener field, which a later Show may
    // have replaced by then.
    ReqStar(nullptr, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
}

void QzBonusPoolRecordModel::ReqStar(Callback success, Callback fail) {
    // The withdraw utility shows and hides the loading cover; no callbacks are stored, so a
    // later request cannot answer for this one.
    QzWithdrawUtils::GetWithdrawRecord(
        QzWithdrawType::bonus_pool,
        [success](const QzInvitationAdWithdrawRecord& record) {
            QzBonusPoolRecordModel::Instance().Open(ExtendsSceneType::BonusPoolRecord, record);
            if (success) success();
        },
        [fail] {
            if (fail) fail();
        });
}

// Takes no listener of its own: a refusal or failed request reaches whichever one the last
// accepted Show left behind.
void QzBonusPoolRecordModel::ShowDailyBonus() {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::DailyBonusRecord) ||
        ViewIsShow(ExtendsSceneType::DailyBonusRecord)) {
        FailHeld();
        return;
    }
    sceneType = ExtendsSceneType::DailyBonusRecord;
    QzWithdrawUtils::GetWithdrawRecords(
        {QzWithdrawType::new_user_envelope, QzWithdrawType::daily_bonus},
        [](const QzInvitationAdWithdrawRecord& record) {
            QzBonusPoolRecordModel::Instance().Open(ExtendsSceneType::DailyBonusRecord, record);
        },
        [] { QzBonusPoolRecordModel::Instance().FailHeld(); }, true);
}

void QzBonusPoolRecordModel::Show(QzWithdrawType sysCodes) {
    if (ViewIsShow(ExtendsSceneType::DailyBonusRecord)) {
        FailHeld();
        return;
    }
    sceneType = ExtendsSceneType::DailyBonusRecord;
    QzWithdrawUtils::GetWithdrawRecord(
        sysCodes,
        [](const QzInvitationAdWithdrawRecord& record) {
            QzBonusPoolRecordModel::Instance().Open(ExtendsSceneType::DailyBonusRecord, record);
        },
        [] { QzBonusPoolRecordModel::Instance().FailHeld(); });
}

// Nothing is awaited here, so the page is opened before this returns.
void QzBonusPoolRecordModel::Show(const QzInvitationAdWithdrawRecord& record) {
    if (ViewIsShow(ExtendsSceneType::DailyBonusRecord)) {
        FailHeld();
        return;
    }
    Open(ExtendsSceneType::DailyBonusRecord, record);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
