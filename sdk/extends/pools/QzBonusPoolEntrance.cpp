/*
 * Drives the bonus pool's button on a game screen. FlushUI decides whether it shows and requests
 * the record; ResetTime turns that record into a countdown or hides it, and Update runs both the
 * countdown and the counting total. Score and record listeners, held only while the component is
 * enabled, feed in later changes. Callbacks hold a Ref and check it, as the entrance may be gone
 * when they run.
 */
#include "sdk/extends/pools/QzBonusPoolEntrance.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/time/TimeMgr.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/pools/QzBonusPoolModel.h"
#include "sdk/extends/score/UserScoreInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using QzSDK::DoubleExtensions;
using QzSDK::TimeMgr;

// The countdown and the once-a-day check both take their day from here, so they agree on when
// midnight is.
DateTime Now(int32_t isLocalZone) {
    DateTime now = TimeMgr::Instance().NowTime();
    return isLocalZone == 1 ? now.ToLocal() : now;
}

}  // namespace

std::string QzBonusPoolEntrance::TimeSpanText(double seconds) {
    // Negative time reads as zero and fractions are cut: 59.9 gives 00:00:59, and 90061 gives
    // 25:01:01.
    int64_t whole = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void QzBonusPoolEntrance::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        engine::Ref<QzBonusPoolEntrance> self(this);
        button->onClick().AddListener([self] {
            if (auto* entrance = self.get()) entrance->OpenBonusPool();
        });
    }
    // Made active by its own refresh, the button has just been refreshed.
    if (!flushing_) FlushUI();
}

void QzBonusPoolEntrance::OnEnable() {
    engine::Ref<QzBonusPoolEntrance> self(this);
    // A handle of 0 means not subscribed; the test keeps a second enable from adding the listener
    // twice.
    if (!scoreHandle_)
        scoreHandle_ = UserScoreInfo::scoreListener().AddListener([self](double coin, double total) {
            if (auto* entrance = self.get()) entrance->DiamondCurrencyUpdate(coin, total);
        });
    if (!syncHandle_)
        syncHandle_ = QzBonusPoolModel::infoSyncListener().AddListener([self](const QzBonusPoolModel::Info& info) {
            if (auto* entrance = self.get()) entrance->UpdateInfo(info);
        });
}

void QzBonusPoolEntrance::OnDisable() {
    if (scoreHandle_) UserScoreInfo::scoreListener().RemoveListener(scoreHandle_);
    if (syncHandle_) QzBonusPoolModel::infoSyncListener().RemoveListener(syncHandle_);
    // Cleared so that the next OnEnable subscribes again.
    scoreHandle_ = syncHandle_ = 0;
}

void QzBonusPoolEntrance::ShowCountdown(bool on) {
    if (!timeTex) return;
    if (auto* parent = timeTex->transform()->parent()) parent->gameObject()->SetActive(on);
}

void QzBonusPoolEntrance::FlushUI() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    // Without a login record there is no switch to read, so the button is left as it is.
    if (!login) return;
    int32_t b = login->configDto.gameScenesMap.Balance;
    auto* button = GetComponent<engine::ui::Button>();
    if (button) button->SetInteractable(false);
    // 1 shows a clickable button, 2 one that can't be clicked, and 0 hides it.
    if (b == 1 || b == 2) {
        if (b == 1 && button) button->SetInteractable(true);
        SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_entrance_show);
    }
    bool shown = QzSDKExtends::SceneEntrance(ExtendsSceneType::BonusPool) && b != 0;
    // SetActive can run Awake before it returns, and Awake would call FlushUI again; the flag
    // breaks that circle.
    flushing_ = true;
    gameObject()->SetActive(shown);
    flushing_ = false;
    if (!shown) return;
    if (bonusTxt) bonusTxt->SetText(DoubleExtensions::ToCashString(UserScoreInfo::GetTotalBonus()));
    ShowCountdown(false);
    engine::Ref<QzBonusPoolEntrance> self(this);
    QzBonusPoolModel::Instance().ReqConfig(
        [self](const QzBonusPoolModel::Info& info) {
            auto* entrance = self.get();
            if (!entrance || !info) return;
            entrance->_info = info;
            // The clock is synced first because ResetTime measures the time to midnight with it.
            TimeMgr::Instance().SyncTime(info->curTime);
            entrance->ResetTime();
            if (TimeMgr::Instance().IsFirstDay(info->curTime, info->isLocalZone)) entrance->AutoShow();
        },
        nullptr);
}

void QzBonusPoolEntrance::ResetTime() {
    if (!_info) return;
    if (QzBonusPoolModel::IsWithdrawable(*_info)) {
        // Zero means no countdown is running, and Update then leaves it alone.
        _updateTime = 0;
        ShowCountdown(false);
        return;
    }
    DateTime now = Now(_info->isLocalZone);
    DateTime midnight = now.Date().AddDays(1);
    // At 22:30:00 this gives 5400 seconds, shown as 01:30:00.
    _updateTime = static_cast<double>(midnight.wallMs - now.wallMs) / 1000.0;
    if (timeTex) timeTex->SetText(TimeSpanText(_updateTime));
    ShowCountdown(true);
}

void QzBonusPoolEntrance::UpdateInfo(const std::shared_ptr<QzAdRebateCoinInfo>& info) {
    if (!info) return;
    _info = info;
    ResetTime();
}

// The board reads the total as cash, with the account's symbol, as every cash display does.
void QzBonusPoolEntrance::DiamondCurrencyUpdate(double /*coin*/, double value) {
    if (bonusTxt) bonusTxt->SetText(DoubleExtensions::ToCashString(value));
    bonus = value;
}

void QzBonusPoolEntrance::AutoShow() {
    if (!_info) return;
    int64_t today = Now(_info->isLocalZone).DayNumber();
    // The whole date, year included: the same day of the year a year later is another day.
    if (engine::Prefs::GetInt(kAutoShowDayKey, 0) == static_cast<int>(today)) return;
    // The day is stored before the page opens, so a second call on that day returns above.
    engine::Prefs::SetInt(kAutoShowDayKey, static_cast<int>(today));
    QzBonusPoolModel::Instance().Show(_info, nullptr);
    SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_auto_pageshow);
}

void QzBonusPoolEntrance::FetchAndAutoShow() {
    engine::Ref<QzBonusPoolEntrance> self(this);
    QzBonusPoolModel::Instance().ReqConfig(
        [self](const QzBonusPoolModel::Info& info) {
            auto* entrance = self.get();
            if (!entrance || !info) return;
            entrance->_info = info;
            entrance->AutoShow();
        },
        nullptr);
}

void QzBonusPoolEntrance::OpenBonusPool() { QzBonusPoolModel::OpenBonusPool(); }

void QzBonusPoolEntrance::OnApplicationFocus(bool focus) {
    // Works the time out from the clock again, since Update counts only the frames that ran.
    if (focus) ResetTime();
}

void QzBonusPoolEntrance::Update() {
    float dt = engine::Time::deltaTime();
    // A new total only sets up the count here; the text moves from the next frame on, from the
    // previous total to the new one over kCountUpSeconds.
    if (bonus != bonusOrig) {
        counting_ = true;
        countFrom_ = bonusOrig;
        countTo_ = bonus;
        countElapsed_ = 0;
        bonusOrig = bonus;
    } else if (counting_) {
        countElapsed_ += dt;
        float t = countElapsed_ >= kCountUpSeconds ? 1.0f : countElapsed_ / kCountUpSeconds;
        if (bonusTxt)
            bonusTxt->SetText(DoubleExtensions::ToCashString(countFrom_ + (countTo_ - countFrom_) * t));
        if (t >= 1.0f) counting_ = false;
    }
    if (_updateTime > 0) {
        // The text changes once per targetTime and not each frame, and the remaining time drops by
        // that same step.
        if (_time < targetTime) {
            _time += dt;
        } else {
            _time = 0;
            _updateTime -= targetTime;
            if (timeTex) timeTex->SetText(TimeSpanText(_updateTime));
            if (_updateTime <= 0) {
                // Starts a new full day at once, so the branch isn't entered again while the
                // record is being fetched.
                _updateTime = 86400;
                FetchAndAutoShow();
            }
        }
    }
}

}  // namespace Zorvik::Marlo::QzSDKExtends
