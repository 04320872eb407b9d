#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/tasks/TaskRecords.h"

namespace Zorvik::Marlo::QzSDKExtends {

class QzDailyTaskView;

// One withdrawal step on the progress bar: a withdraw button while it can be cashed out, a
// marker otherwise, its amount and the line to the next step.
class LineItem : public engine::Component {
public:
    using Action = std::function<void(WithdrawAmount&)>;

    engine::Ref<engine::ui::Image> Line;
    engine::Ref<engine::ui::Text> moneyText;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> icon;

    // `step` is the record's own step: a withdrawal marks it there.
    void ShowContent(WithdrawAmount* step, bool showLine, Action action);
    void OnBtnClick();

protected:
    void Awake() override;

private:
    Action _action;
    WithdrawAmount* _withdrawAmount = nullptr;
};

// One task row: icon, title with its progress, amount and the Go / Claim / claimed button.
class TaskItem : public engine::Component {
public:
    engine::Ref<engine::ui::Button> claimBtn;
    engine::Ref<engine::ui::Image> claimBtnBg;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> taskTitle;
    engine::Ref<engine::ui::Text> taskProgress;
    engine::Ref<engine::ui::Text> taskBtnText;
    engine::Ref<engine::ui::Text> moneyText;

    void ShowContent(QzDailyTaskView* taskView, TaskInfo* info);
    void OnGoClick();
    void OnClaimClick();

    // The claim's body: the task's code under the data key, written by the JSON writer.
    static std::string ClaimBody(const std::string& gameCode);
    const TaskInfo* info() const { return _info; }

private:
    TaskInfo* _info = nullptr;
    engine::Ref<QzDailyTaskView> _taskView;
};

// The daily-task page: the days left, the progress bar of withdrawal steps and the task list.
class QzDailyTaskView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/DailyTaskView";
    // Width of the step markers' row: marker i of n sits at kLineWidth / n x (i + 1).
    static constexpr float kLineWidth = 550;
    static constexpr float kRefreshSeconds = 0.15f;
    // Storage: 1 once the card button's guide was shown on this page.
    static constexpr const char* kCreditGuideKey = "qz_daily_task_credit_guide";
    // Reward-text keys.
    static constexpr const char* kTitleKey = "daily_task_title";
    static constexpr const char* kGoKey = "daily_task_go";
    static constexpr const char* kClaimKey = "daily_task_claim";
    static constexpr const char* kClaimedKey = "daily_task_claimed";
    static constexpr const char* kClaimSuccessKey = "daily_task_claim_success";
    static constexpr const char* kRemainKey = "daily_task_remain";
    // Report value keys.
    static constexpr const char* kAmountKey = "amount";
    static constexpr const char* kIdKey = "id";
    static constexpr const char* kTaskKey = "task";
    static constexpr const char* kLevelsKey = "levels";

    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> btn_credit;
    engine::Ref<engine::ui::Text> remainDaysText;
    engine::Ref<engine::ui::Image> progress;
    engine::Ref<engine::GameObject> lineItemContent;
    engine::TemplateBuilder lineItem;
    engine::Ref<engine::GameObject> taskItemContent;
    engine::TemplateBuilder taskItem;
    // The model's record, changed in place.
    VyData_DailyTask* _taskInfo = nullptr;

    // The bar's fill for a score and ascending steps: each step an equal share, the one worked
    // towards filled in proportion.
    static float ProgressFill(double totalScore, const std::vector<WithdrawAmount>& steps);

    void UpdateView();
    void UpdateProgress();
    void UpdateTasks();
    void RefreshTaskItemContent();
    void OnWithdrawClick(WithdrawAmount& step);
    void OnCreditClick();
    void CloseView();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

// The daily task's one-page guide; its button closes it and opens the daily tasks.
class QzDailyTaskGuideView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/DailyTaskGuideView";
    static constexpr const char* kTextKey = "daily_task_guide";
    engine::Ref<engine::ui::Button> btn;

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
