/*
 * Opens the question page behind the points mall's gate and keeps the day's mail count in Prefs
 * next to the date it belongs to. CanSendMall is what moves that date on, so QuestionCount read
 * before it on a new day still gives the earlier day's number.
 */
#include "sdk/extends/malls/QzQuestionViewModel.h"

#include "engine/core/Prefs.h"
#include "sdk/extends/framework/QzSDKExtends.h"

namespace Zorvik::Marlo::QzSDKExtends {

void QzQuestionViewModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::PointsMall) || ViewIsShow(ExtendsSceneType::Question)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::Question;
    ShowView();
}

void QzQuestionViewModel::ReqStar(Callback, Callback) {}

bool QzQuestionViewModel::CanSendMall() { return CanSendMall(DateTime::Now()); }

bool QzQuestionViewModel::CanSendMall(const DateTime& today) {
    using engine::Prefs;
    // A missing key reads as 0, which is no day of a month, so a first run goes on to the reset
    // below.
    int day = Prefs::GetInt(kDayKey, 0);
    if (day != 0 && Prefs::GetInt(kYearKey, 0) == today.year() && Prefs::GetInt(kMonthKey, 0) == today.month() &&
        day == today.day())
        return QuestionCount() < kDailyMails;
    SetQuestionCount(0);
    Prefs::SetInt(kYearKey, today.year());
    Prefs::SetInt(kMonthKey, today.month());
    Prefs::SetInt(kDayKey, today.day());
    return QuestionCount() < kDailyMails;
}

int QzQuestionViewModel::QuestionCount() { return engine::Prefs::GetInt(kCountKey, 0); }
void QzQuestionViewModel::SetQuestionCount(int value) { engine::Prefs::SetInt(kCountKey, value); }

}  // namespace Zorvik::Marlo::QzSDKExtends
