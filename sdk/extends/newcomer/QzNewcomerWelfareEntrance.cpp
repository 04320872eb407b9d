/*
 * Runs the entrance button and its countdown. FlushUI hides the entrance and, if the state is
 * running and the scene gate allows it, takes the kept record or requests one; CheckEntrance then
 * shows the entrance while time is left and raises isStar, which lets Update tick. Between
 * OnEnable and OnDisable it also listens to the task model's two events, for fresh records and
 * grown counters. The counters live in UserScoreInfo and the programme state in Prefs, where the
 * other newcomer classes read them too.
 */
#include "sdk/extends/newcomer/QzNewcomerWelfareEntrance.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/newcomer/NewcomerText.h"
#include "sdk/extends/newcomer/QzNewcomerWelfareTaskModel.h"
#include "sdk/extends/score/UserScoreInfo.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

engine::Ref<QzNewcomerWelfareEntrance>& Latest() {
    static engine::Ref<QzNewcomerWelfareEntrance> latest;
    static engine::StaticReset reset([] { latest = {}; });
    return latest;
}

std::string Symbol() {
    const auto& login = QzSDK::FrameConst::loginInfo;
    return login ? login->accountDto.symbol : std::string();
}

}  // namespace

int32_t QzNewcomerWelfareEntrance::NewcomerWelfareGuide() { return engine::Prefs::GetInt(kGuideKey, 0); }
void QzNewcomerWelfareEntrance::SetNewcomerWelfareGuide(int32_t state) { engine::Prefs::SetInt(kGuideKey, state); }
QzNewcomerWelfareEntrance* QzNewcomerWelfareEntrance::instance() { return Latest().get(); }

// A kind has one counter shared by its rows. With ad_num at 5, unclaimed ad_num rows with targets
// 3, 5 and 8 on open days add the first two amounts; a row of a later day adds nothing yet.
double QzNewcomerWelfareEntrance::ClaimableSum(const QznewcomerTask& record, int64_t programmeDay) {
    double sum = 0;
    for (const auto& row : record.taskList)
        if (row.taked == 0 && row.day <= programmeDay &&
            UserScoreInfo::GetNewcomerWelfareData(row.gameCode) >= row.levels)
            sum += row.amount;
    return sum;
}

void QzNewcomerWelfareEntrance::Awake() {
    Latest() = engine::Ref<QzNewcomerWelfareEntrance>(this);
    if (auto* button = GetComponent<engine::ui::Button>()) {
        engine::Ref<QzNewcomerWelfareEntrance> self(this);
        button->onClick().AddListener([self] {
            if (auto* e = self.get()) e->OpenBonusPool();
        });
    }
    if (!flushing_) FlushUI();
}

void QzNewcomerWelfareEntrance::OnEnable() {
    engine::Ref<QzNewcomerWelfareEntrance> self(this);
    // A handle of 0 means not registered, so a repeated OnEnable adds no second listener;
    // OnDisable returns both handles to 0.
    if (!syncHandle_)
        syncHandle_ = QzNewcomerWelfareTaskModel::infoSyncListener().AddListener([self](const QznewcomerTask& t) {
            if (auto* e = self.get()) e->RefreshData(t);
        });
    if (!dataHandle_)
        dataHandle_ = QzNewcomerWelfareTaskModel::NewcomerWelfareDataListener().AddListener([self](int32_t type, int32_t n) {
            if (auto* e = self.get()) e->AddData(type, n);
        });
}

void QzNewcomerWelfareEntrance::OnDisable() {
    if (syncHandle_) QzNewcomerWelfareTaskModel::infoSyncListener().RemoveListener(syncHandle_);
    if (dataHandle_) QzNewcomerWelfareTaskModel::NewcomerWelfareDataListener().RemoveListener(dataHandle_);
    syncHandle_ = dataHandle_ = 0;
}

void QzNewcomerWelfareEntrance::OnDestroy() {
    // A newer entrance may have registered since, so only the object's own entry is cleared.
    if (Latest().get() == this) Latest() = {};
}

void QzNewcomerWelfareEntrance::Show(bool on) {
    // Awake skips FlushUI while this flag is up. If SetActive runs Awake for the first time, a
    // flush from there would hide the entrance that is just being shown.
    flushing_ = true;
    gameObject()->SetActive(on);
    flushing_ = false;
}

void QzNewcomerWelfareEntrance::FlushUI() {
    if (!Latest()) Latest() = engine::Ref<QzNewcomerWelfareEntrance>(this);
    Show(false);
    if (NewcomerWelfareGuide() != 1) return;
    // Stops the countdowns here and on the task page until CheckEntrance has a record with time
    // left.
    QzNewcomerWelfareModel::Instance().isStar = false;
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::NewcomerWelfareTask)) return;
    auto& model = QzNewcomerWelfareTaskModel::Instance();
    if (model.commonData) {
        CheckEntrance(*model.commonData);
        return;
    }
    engine::Ref<QzNewcomerWelfareEntrance> self(this);
    model.ReqConfig(
        [self](const QznewcomerTask& t) {
            if (auto* e = self.get()) e->CheckEntrance(t);
        },
        nullptr);
}

void QzNewcomerWelfareEntrance::CheckEntrance(const QznewcomerTask& record) {
    RefreshData(record);
    bool on = updateTime > 0;
    Show(on);
    if (on) QzNewcomerWelfareModel::Instance().isStar = true;
}

void QzNewcomerWelfareEntrance::RefreshData(const QznewcomerTask& record) {
    task = record;
    for (auto& row : task->taskList) {
        // Invite progress comes with the record and is written to the counter; for the other three
        // kinds the counter leads and the row takes its value. A row with another code is left as
        // it came.
        if (row.gameCode == "invite")
            UserScoreInfo::SetNewcomerWelfareData(row.gameCode, row.currentLevel);
        else if (row.gameCode == "ad_num" || row.gameCode == "game_level" || row.gameCode == "install")
            row.currentLevel = UserScoreInfo::GetNewcomerWelfareData(row.gameCode);
    }
    // Counted from the reply's arrival: a record kept from earlier does not put the clock back.
    double left = task->LeftNow();
    updateTime = static_cast<float>(left);
    // Whole days left, rounded down: 200000 seconds give 2, so with tipsDay at 3 the tip shows.
    // The task page's dayCount is the programme day instead.
    dayCount = static_cast<int32_t>(static_cast<float>(left) / 86400.0f);
    if (moneyTxt) moneyTxt->SetText(NewcomerText::Format(moneyStr, Symbol(), task->withdrawAmount));
    CheckDayTips();
    CheckTaskTips();
}

void QzNewcomerWelfareEntrance::CheckDayTips() {
    bool on = tipsDay >= dayCount;
    if (day) day->SetActive(on);
    if (dayTxt) {
        dayTxt->gameObject()->SetActive(on);
        dayTxt->SetText(NewcomerText::Format(LanguageManager::Ins().GetTextByKey(kDaysLeftKey), std::to_string(dayCount)));
    }
}

void QzNewcomerWelfareEntrance::CheckTaskTips() {
    if (!task) return;
    double sum = ClaimableSum(*task, task->DayOf(updateTime));
    bool on = sum > 0;
    if (des) des->SetActive(on);
    if (desTxt) {
        desTxt->gameObject()->SetActive(on);
        desTxt->SetText(NewcomerText::Format(LanguageManager::Ins().GetTextByKey(kClaimableKey) + kClaimableSuffix,
                                             Symbol(), sum));
    }
}

void QzNewcomerWelfareEntrance::AddData(int32_t taskType, int32_t count) {
    if (!task) return;
    const char* name = NewcomerText::KindName(taskType);
    // An unknown kind gives a null name and matches no row. The tip's sum below is read from
    // UserScoreInfo, not from the currentLevel raised here.
    for (auto& row : task->taskList)
        if (name && row.gameCode == name) row.currentLevel += count;
    CheckTaskTips();
}

void QzNewcomerWelfareEntrance::OpenBonusPool() {
    QzSDK::TrackModel::ReportEvent(kClickEvent, {}, [] { engine::Log::Info("[Newcomer] {} {{}}", kClickEvent); });
    QzNewcomerWelfareTaskModel::Instance().Show(nullptr);
}

void QzNewcomerWelfareEntrance::Update() {
    if (!QzNewcomerWelfareModel::Instance().isStar) return;
    if (_time < tragetTime) {
        _time += engine::Time::deltaTime();
        return;
    }
    _time = 0;
    // One step for each tragetTime of gathered frame time: at 0.5, two steps take one second off.
    // At zero the state -1 is stored, and FlushUI does not show the entrance again while it stays.
    updateTime -= tragetTime;
    if (updateTime <= 0) {
        Show(false);
        SetNewcomerWelfareGuide(-1);
    }
}

}  // namespace Zorvik::Marlo::QzSDKExtends
