#pragma once
#include <string>

#include "engine/core/Object.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/tasks/TaskRecords.h"

namespace Zorvik::Marlo::QzSDKExtends {

class QzDailyTaskView;

// The daily tasks: the model asks no gate (its gate is always closed, so only a direct call
// opens the page); each Show asks the server again and replaces the record, which the page
// then changes in place (claims, withdrawals).
class DailyTaskModel : public ViewModel<DailyTaskModel, VyData_DailyTask> {
public:
    void Show(Listener listener) override;
    // POST without a body; opens the page on a readable record.
    void ReqStar(Callback success, Callback fail) override;
    // The one-page guide, when its gate is open and it is not showing (it never is).
    void ShowGuideView(Listener listener);
};

// Given to the pages a task sends the player to: the daily page closes when that page shows
// and opens again, asked anew, when it goes.
class DailyTaskListener : public QzSDK::SDKViewLifeListener {
public:
    explicit DailyTaskListener(QzDailyTaskView* taskView);
    void OnShow() override;
    void OnDestroy() override;
    void OnOpen() override {}
    void OnFail(const std::string&) override {}
    void OnHide() override {}

private:
    engine::Ref<QzDailyTaskView> _taskView;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
