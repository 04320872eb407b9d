/*
 * Drives the entrance button of the daily bonus through a record, a clock and a per-frame
 * countdown. Awake binds the click and runs FlushUI, which applies the scene gate and requests a
 * record; the model's broadcast then reaches UpdateInfo, whose ResetTime picks badge or countdown.
 * Update runs the countdown down and at its end fetches again. _updateTime is the shared switch:
 * above 0 a countdown is running, otherwise Update does nothing. Callbacks hold a Ref and look the
 * entrance up again, since it may be gone when they run.
 */
#include "sdk/extends/pools/QzDailyBonusEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/time/TimeMgr.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/pools/QzBonusPoolEntrance.h"
#include "sdk/extends/pools/QzDailyBonusModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using QzSDK::TimeMgr;

DateTime Now(int32_t isLocalZone) {
    DateTime now = TimeMgr::Instance().NowTime();
    return isLocalZone == 1 ? now.ToLocal() : now;
}

}  // namespace

// The least withdrawal amount plays no part: a share of 0.05 with a minimum of 0.10 still counts
// as something to claim.
bool QzDailyBonusEntrance::NothingToClaim(const QzDailyBonusConfigModel& info) {
    return info.isTakeEnvelope != 0 && (info.isTakeBonus != 0 || !(info.dailyBonusAmount > 0));
}

void QzDailyBonusEntrance::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        engine::Ref<QzDailyBonusEntrance> self(this);
        button->onClick().AddListener([self] {
            if (auto* entrance = self.get()) entrance->OpenView();
        });
    }
    // FlushUI's own SetActive can bring Awake about; the flag keeps that inner call from starting
    // a second FlushUI and request.
    if (!flushing_) FlushUI();
}

void QzDailyBonusEntrance::OnEnable() {
    engine::Ref<QzDailyBonusEntrance> self(this);
    // Handle 0 means not subscribed, so a repeated enable adds no second listener.
    if (!syncHandle_)
        syncHandle_ = QzDailyBonusModel::infoSyncListener().AddListener([self](const QzDailyBonusModel::Info& info) {
            if (auto* entrance = self.get()) entrance->UpdateInfo(info);
        });
}

void QzDailyBonusEntrance::OnDisable() {
    if (syncHandle_) QzDailyBonusModel::infoSyncListener().RemoveListener(syncHandle_);
    syncHandle_ = 0;
}

void QzDailyBonusEntrance::FlushUI() {
    bool shown = QzSDKExtends::SceneEntrance(ExtendsSceneType::DailyBonus);
    flushing_ = true;
    gameObject()->SetActive(shown);
    flushing_ = false;
    if (!shown) return;
    SDKExtendsReport::Report(SDKExtendsReportEvent::Dailybonus_icon_show);
    if (timeTex) timeTex->gameObject()->SetActive(false);
    engine::Ref<QzDailyBonusEntrance> self(this);
    // The model's broadcast that follows reaches UpdateInfo.
    QzDailyBonusModel::Instance().ReqConfig(
        [self](const QzDailyBonusModel::Info& info) {
            auto* entrance = self.get();
            if (!entrance || !info) return;
            entrance->_info = info;
            // The clock is set from the record before the broadcast, so ResetTime counts to
            // midnight from the synced time.
            TimeMgr::Instance().SyncTime(info->curTime);
            if (TimeMgr::Instance().IsFirstDay(info->curTime, info->isLocalZone)) entrance->AutoShow();
        },
        nullptr);
}

void QzDailyBonusEntrance::ResetTime() {
    if (!_info) return;
    bool countdown = NothingToClaim(*_info);
    if (countdown) {
        DateTime now = Now(_info->isLocalZone);
        DateTime midnight = now.Date().AddDays(1);
        // At 22:30:00 the difference is 5,400,000 ms, giving 5400 seconds.
        _updateTime = static_cast<double>(midnight.wallMs - now.wallMs) / 1000.0;
        if (timeTex) timeTex->SetText(QzBonusPoolEntrance::TimeSpanText(_updateTime));
    } else {
        _updateTime = 0;
    }
    if (timeTex) timeTex->gameObject()->SetActive(countdown);
    if (tips) tips->SetActive(!countdown);
}

void QzDailyBonusEntrance::UpdateInfo(const std::shared_ptr<QzDailyBonusConfigModel>& info) {
    if (!info) return;
    _info = info;
    ResetTime();
}

void QzDailyBonusEntrance::AutoShow() {
    if (!_info) return;
    int64_t today = Now(_info->isLocalZone).DayNumber();
    // The whole date, year included: the same day of the year a year later is another day.
    if (engine::Prefs::GetInt(kAutoShowDayKey, 0) == static_cast<int>(today)) return;
    engine::Prefs::SetInt(kAutoShowDayKey, static_cast<int>(today));
    QzDailyBonusModel::Instance().Show(_info, nullptr);
    SDKExtendsReport::Report(SDKExtendsReportEvent::Dailybonus_auto_pageshow);
}

void QzDailyBonusEntrance::FetchAndAutoShow() {
    engine::Ref<QzDailyBonusEntrance> self(this);
    QzDailyBonusModel::Instance().ReqConfig(
        [self](const QzDailyBonusModel::Info& info) {
            auto* entrance = self.get();
            if (!entrance || !info) return;
            entrance->_info = info;
            entrance->AutoShow();
        },
        nullptr);
}

void QzDailyBonusEntrance::OpenView() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Dailybonus_icon_click);
    QzDailyBonusModel::Instance().Show(nullptr);
}

void QzDailyBonusEntrance::OnApplicationFocus(bool focus) {
    // Update counts only frame time, so the remainder is worked out anew from the clock when the
    // application regains focus.
    if (focus) ResetTime();
}

void QzDailyBonusEntrance::Update() {
    if (_updateTime <= 0) return;
    // Waits until targetTime has built up; with 0.8 a remainder of 5400 then falls to 5399.2.
    if (_time < targetTime) {
        _time += engine::Time::deltaTime();
        return;
    }
    _time = 0;
    _updateTime -= targetTime;
    if (timeTex) timeTex->SetText(QzBonusPoolEntrance::TimeSpanText(_updateTime));
    if (_updateTime <= 0) {
        // Keeps the countdown going for a day even if the fetch fails; a successful one
        // broadcasts, and ResetTime puts the real value in.
        _updateTime = 86400;
        FetchAndAutoShow();
    }
}

}  // namespace Zorvik::Marlo::QzSDKExtends
