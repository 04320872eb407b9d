#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/malls/MallCells.h"
#include "sdk/extends/malls/PointsMallEnum.h"
#include "sdk/extends/score/QzWithdrawPage.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
namespace ui {
class Button;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The points mall: the coin balance and its cash value, the new-user envelope block, three tabs
// of items three to a row, the selected item's task panel under its row, and the convert
// button that checks the item and starts its withdrawal.
class QzPointsMallView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/PointsMallView";
    static constexpr const char* kSelectMark = "Select";
    static constexpr const char* kMoneyPrefix = "x";
    static constexpr float kNoviceShownTop = -446;
    static constexpr float kNoviceHiddenTop = -100;
    static constexpr double kToastSeconds = 5;
    static constexpr float kNotchOffset = -55;
    static constexpr const char* kEnvelopeGuideKey = "qz_points_mall_envelope_guide";
    static constexpr const char* kRecordGuideKey = "qz_points_mall_record_guide";
    // Message keys of the strip.
    static constexpr const char* kLowBalanceKey = "points_mall_low_balance";
    static constexpr const char* kLimitKey = "points_mall_limit";
    static constexpr const char* kAdvertKey = "points_mall_more_ads";
    static constexpr const char* kTaskKey = "points_mall_task_unfinished";
    static constexpr const char* kLockKey = "points_mall_lock";
    static constexpr const char* kWithdrawKey = "points_mall_withdraw";
    static constexpr const char* kPendingKey = "record_review";
    static constexpr const char* kGiftCardProcessingKey = "points_mall_giftcard_processing";
    static constexpr const char* kAdPlacement = "PointsMall";
    static constexpr const char* kNovicePlacement = "NoviceTask";

    // Template references.
    engine::Ref<engine::RectTransform> pointMallRect;
    engine::Ref<engine::ui::Button> close, convertBtn, recordBtn, question, MoneyBtn, GiftBtn, GoodsBtn, creditCardBtn,
        sendEmailBtn;
    engine::Ref<engine::GameObject> arrows[3];
    engine::Ref<engine::GameObject> taskInfo, toast, Content, taskGroupContent;
    engine::Ref<engine::ui::Text> toastText, money, cash;
    engine::Ref<engine::ui::ScrollRect> body;
    engine::TemplateBuilder moneyGroup, cardGroup, goodsGroup, taskInfoItem;
    engine::Ref<engine::GameObject> noviceObj, maskObj, tipsObj;
    engine::Ref<engine::ui::Text> amountText, noviceWithdrawBtnText;
    engine::Ref<engine::ui::Button> noviceWithdrawBtn, tipsBtn, lockBtn;
    engine::Ref<engine::GameObject> withdrawRecordGuideHand, withdrawRecordGuideHand_creditcard;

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
    int32_t adNumDaily = -1;
    std::vector<WithdrawItems> moneyDatas, cardDatas, goodsDatas;
    std::optional<QzInvitationAdWithdrawRecord> withdrawRecord;

    // The page record, shared with the model.
    QzWithdrawPage* Record() const;

    void CloseView();
    void CatatanBtnClick();
    void ConvertBtnClick();
    void QuestionClick();
    void OnCreditClick();
    void OnSendEmail();
    void OnLockClick();
    void TapsBtnClick(PointsMallEnum tab);
    void NoviceStart();
    void ShowNoviceObj(bool isShow);
    void Withdraw();
    void RefreshHead();
    void ShowCreditCard();
    void InitPointsMallContent(PointsMallEnum tab);
    void RefreshPointsMallContent(PointsMallEnum tab);
    void TaskItemInit(int p, int index);
    void RefreshTaskInfo(int p);
    void RefreshTaskBtnState(int p);
    void ShowTaskInfo();
    void SignClick(std::function<void(int32_t, bool)> success);
    void RefreshConvert(const WithdrawItems& item, std::vector<WithdrawItems>& list);
    void CheckShowRecordGuide();
    // The strip's message: the localised text of `key` (or `text` as it stands).
    void ShowToast(const std::string& text);

    std::vector<WithdrawItems>* ListOf(PointsMallEnum tab);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    engine::Task WaitToDo(std::function<void()> action, double seconds);
    engine::GameObject* TakeRow(PointsMallEnum tab, size_t r);
    void Layout();
    bool LowBalance(const WithdrawItems& item) const;
    engine::Coroutine toastWait_;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
