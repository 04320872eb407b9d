#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/extends/malls/MallCells.h"
#include "sdk/extends/malls/PointsMallEnum.h"
#include "sdk/extends/score/QzWithdrawPage.h"
#include "sdk/rewards/withdraw/QzWithdrawInfo.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
namespace ui {
class Button;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// What the two malls' pages share: the head with the balance and its cash value, three tabs of
// items three to a row, the selected item's task panel right under its row, the task rows and
// their sign-in by advert, the page's own message strip and the start of a withdrawal. Each
// mall keeps its own record, head values, convert checks and deduction.
class QzMallPageBase : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kSelectMark = "Select";
    static constexpr const char* kMoneyPrefix = "x";
    static constexpr double kToastSeconds = 5;
    static constexpr float kNotchOffset = -55;
    static constexpr float kAreaTop = -100;
    // Message keys of the strip.
    static constexpr const char* kLowBalanceKey = "points_mall_low_balance";
    static constexpr const char* kLimitKey = "points_mall_limit";
    static constexpr const char* kTaskKey = "points_mall_task_unfinished";
    // Both malls' sign-in advert plays at the points mall's placement.
    static constexpr const char* kAdPlacement = "PointsMall";
    static constexpr const char* kNovicePlacement = "NoviceTask";

    // Template references.
    engine::Ref<engine::ui::Button> close, convertBtn, recordBtn, question, MoneyBtn, GiftBtn, GoodsBtn, creditCardBtn,
        sendEmailBtn;
    engine::Ref<engine::GameObject> arrows[3];
    engine::Ref<engine::GameObject> taskInfo, toast, Content, taskGroupContent;
    engine::Ref<engine::ui::VerticalLayoutGroup> taskGroupContentVL;
    engine::Ref<engine::ui::Text> toastText, money, cash;
    engine::Ref<engine::ui::ScrollRect> body;
    engine::TemplateBuilder moneyGroup, cardGroup, goodsGroup, taskInfoItem;

    // Page state.
    engine::Ref<engine::GameObject> MoneyBtnSelect, GiftBtnSelect, GoodsBtnSelect;
    std::vector<engine::Ref<engine::GameObject>> moneyGroupList, cardGroupList, goodsGroupList;
    std::vector<engine::Ref<PointsMallTaskInfoItem>> taskInfoItemList;
    std::vector<engine::Ref<BaseMallTaskGroupItem>> GroupItemList;
    PointsMallEnum pointsMallEnum = PointsMallEnum::None;
    int32_t infoIndex = -1;
    int32_t showIndex = -1;
    bool isShowInfo = true;
    int32_t GameLevel = 0;
    std::vector<WithdrawItems> moneyDatas, cardDatas, goodsDatas;

    // The page record, shared with the mall's model.
    virtual QzWithdrawPage* Record() const = 0;

    virtual void CloseView();
    virtual void CatatanBtnClick() = 0;
    virtual void ConvertBtnClick() = 0;
    virtual void QuestionClick() = 0;
    virtual void OnCreditClick() = 0;
    void OnSendEmail();
    void TapsBtnClick(PointsMallEnum tab);
    virtual void RefreshHead() = 0;
    void ShowCreditCard();
    void InitPointsMallContent(PointsMallEnum tab);
    void RefreshPointsMallContent(PointsMallEnum tab);
    void TaskItemInit(int p, int index);
    void RefreshTaskInfo(int p);
    void RefreshTaskBtnState(int p);
    void ShowTaskInfo();
    void SignClick(std::function<void(int32_t, bool)> success);
    void RefreshConvert(const WithdrawItems& item, std::vector<WithdrawItems>& list);
    // The strip's message, as it stands; hidden again 5 seconds later.
    void ShowToast(const std::string& text);

    std::vector<WithdrawItems>* ListOf(PointsMallEnum tab);

    // Template parts both malls' pages use: a rounded button with an optional bold label.
    static engine::ui::Button* MakeButton(engine::GameObject* parent, const char* name, engine::Vector2 size,
                                          engine::Vector2 at, engine::Color color, const std::string& label,
                                          int fontSize = 40, engine::Color ink = QzSDK::QzViewLayout::kInk);
    // Keeps `text` in the player's language.
    static void Keyed(engine::ui::Text* text, const char* key);
    // The text of a language key, the player's currency symbol and an amount in two decimals.
    static std::string Text(const char* key);
    static std::string Symbol();
    static std::string Money(double value);

protected:
    // The report events that differ between the malls.
    struct Events {
        const char* clockin;
        const char* invite;
        const char* go;
        const char* other;
    };
    virtual const Events& ReportEvents() const = 0;
    // The shared start: the head clear of a notch, the level and the record's items by tab, the
    // buttons, the selection marks, the head and the cash tab.
    void StartMall();
    // A task row's action; a task judged by a page value takes it as progress first.
    virtual std::function<void()> TaskAction(Tasks& task, int p);
    virtual void SendSign(std::function<void(int32_t day, bool signResult)> success) = 0;
    // Fits the task panel to its shown rows.
    virtual void LayoutTaskPanel() { Layout(); }
    void Layout();
    virtual bool LowBalance(const WithdrawItems& item) const;
    // The selected item of the shown tab; null when nothing is selected (a tab without cells).
    WithdrawItems* SelectedItem();
    // Shows why `item` cannot be redeemed now, a balance too low or its limit reached, by the
    // mall's own message keys.
    bool CannotRedeem(const WithdrawItems& item, const char* lowBalanceKey, const char* limitKey);
    // Shows the mall's unfinished-task message when a task of `item` is not yet done; a level
    // task is judged by the player's level.
    bool TasksUnfinished(const WithdrawItems& item, const char* taskKey);
    // The withdrawal of `item` of this kind to the record's payment method.
    QzSDK::QzWithdrawInfo WithdrawInfoFor(const WithdrawItems& item, QzSDK::QzWithdrawType type) const;
    // Cash through the withdrawal page, gift cards and goods through the payee form.
    void StartWithdraw(const QzSDK::QzWithdrawInfo& info, PointsMallEnum tab, std::function<void()> onSuccess);
    // Whether the panel of an item without tasks hides before the rows shown for the last one.
    bool panelBeforeRows_ = false;

    // The page template both malls build: `titleKey` over the head; `head` adds to the head,
    // `overArea` adds over the item area (the area's node is given) before its content.
    struct TemplateParts {
        const char* titleKey = "";
        int titleFont = 50;
        engine::Vector2 titleSize{380, 100}, titleAt{-320, 0};
        std::function<void(engine::GameObject& header)> head;
        std::function<void(engine::GameObject& panel, engine::GameObject& area)> overArea;
    };
    static void BuildMallTemplate(engine::GameObject& root, QzMallPageBase& page, const TemplateParts& parts);
    // The rewarded advert after a new-user redemption, its answers ignored.
    static void PlayNoviceAdvert();

private:
    engine::Task WaitToDo(std::function<void()> action, double seconds);
    engine::GameObject* TakeRow(PointsMallEnum tab, size_t r);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
