#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "engine/core/Resources.h"
#include "sdk/extends/newcomer/QznewcomerTask.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

class QzNewcomerWelfareTaskView;

// One day tab of the task page.
class NewcomerWelfareTaskItemBtn {
public:
    static constexpr const char* kLockChild = "Lock";
    static constexpr const char* kSelectChild = "Select";
    static constexpr const char* kRedPointChild = "RedPoint";
    static constexpr const char* kLabelChild = "Label";

    int index = 0;
    int state = 0;  // 0 open, 1 next day, 2 locked
    bool isClick = false;
    engine::Ref<engine::GameObject> go, lockGo, selectGo, redPoint;

    void Init(int index, engine::GameObject* go, std::function<void(int)> clickEvent);
    void SetState(int state);
    void ShowClick(bool isClick);
    void SetRedPoint(bool isShow) { RedPoint(isShow); }
    void RedPoint(bool isShow);
};

// One task row of the task page.
class NewcomerWelfareTaskItem {
public:
    static constexpr const char* kDesChild = "Des";
    static constexpr const char* kCountChild = "Count";
    static constexpr const char* kRewardChild = "Reward";
    static constexpr const char* kGoChild = "Go";
    static constexpr const char* kGetChild = "Get";
    static constexpr const char* kReceivedChild = "Received";
    static constexpr const char* kBarChild = "Bar";

    int index = 0;   // the tab of the row's day
    int _index = 0;  // its place in the day
    engine::Ref<engine::GameObject> go, received;
    engine::Ref<engine::ui::Text> desTxt, countTxt, rewardTxt;
    engine::Ref<engine::ui::Image> bar;
    engine::Ref<engine::ui::Button> goBtn, getBtn;
    bool unlock = false;
    std::string countStr = "{0}/{1}";
    QzNewcomerTaskItem data;

    void Init(int index, int idx, engine::GameObject* go, const QzNewcomerTaskItem& data, bool unlock);
    void InitTask();
    void GoBtnClick();
    void GetBtnClick();
    void SetState(int) {}

    // The bar's fill: progress over target; a target of 0 or less is complete.
    static float Fill(int32_t progress, int32_t target);
};

// The newcomer programme's task page: the balance against the withdrawal amount, the time
// left, seven day tabs and the rows of the selected day, and the withdrawal.
class QzNewcomerWelfareTaskView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/NewcomerWelfareTaskView";
    static constexpr int kTabs = 7;
    // Reward-text keys.
    static constexpr const char* kTitleKey = "newcomer_task_title";
    static constexpr const char* kDayKey = "newcomer_day";  // {0}: the day
    static constexpr const char* kLockedKey = "newcomer_day_locked";
    static constexpr const char* kTimeLeftKey = "newcomer_time_left";
    static constexpr const char* kLowBalanceKey = "newcomer_balance_low";
    static constexpr const char* kWithdrawKey = "newcomer_withdraw";
    static constexpr const char* kGoKey = "newcomer_go";
    static constexpr const char* kGetKey = "newcomer_get";
    static constexpr const char* kReceivedKey = "newcomer_received";
    // Reports.
    static constexpr const char* kWithdrawEvent = "newcomer_withdraw_click";
    static constexpr const char* kDayReportKey = "day";

    // The page last started; rows and tabs call back through it.
    static QzNewcomerWelfareTaskView* Instance();

    engine::Ref<engine::ui::Image> bar;
    engine::Ref<engine::ui::Text> moneyTxt, TitileMoneyTxt, timeTxt, tipsTxt, toastTxt;
    engine::Ref<engine::ui::Button> closeBtn, withDrawBtn;
    std::string moneyStr = "{0}{1}";
    engine::TemplateBuilder itemBtn, item;
    engine::Ref<engine::GameObject> itemBtnsContent, itemContent, toast;
    engine::Ref<engine::ui::ScrollRect> itemBtnSR, itemSR;

    std::vector<engine::Ref<engine::GameObject>> _ItemBtnPools, _ItemPools, _ItemBtns, _Items;
    std::vector<NewcomerWelfareTaskItemBtn> tabs;   // by pool position
    std::vector<NewcomerWelfareTaskItem> rows;      // by pool position
    std::optional<QznewcomerTask> task;
    std::map<int, std::vector<QzNewcomerTaskItem>> taskList;
    int nowIndex = -1;
    int dayCount = 0;
    float _time = 0;
    float tragetTime = 0.5f;
    float updateTime = 0;

    void Init();
    void InitData();
    void InitItemBtns();
    void TaskBtnClick(int index);
    void ClickOneItemBtn(int index);
    void CheckDay(int dayCount);
    void CheckRedPoint();
    void TimingEvent(float seconds);
    static std::string TimeText(double seconds, bool flag = false);
    void WithdrawClick();
    void ShowToast(const std::string& text);
    void RefreshData(bool netRequest);
    void CloseView();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The rows of tab `index` from the current record, made again.
    void ShowRows(int index);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
