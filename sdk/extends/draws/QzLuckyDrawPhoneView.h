#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/draws/QzLuckyDrawPhoneModel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

class RotaryTablePanel;

// One task of the list: 0 the shopping visit, 1 the daily sign-in.
struct LuckyDrawTaskData {
    std::string name;
    int32_t type = 1;
    int32_t need = 1;
    int32_t done = 0;
    int32_t reward = 1;
};

// One task row.
class LuckyDrawTaskItem : public engine::Component {
public:
    static constexpr const char* kOpenColor = "#FFC83D";
    static constexpr const char* kDoneColor = "#7BE07B";

    engine::Ref<engine::ui::Text> nameTxt, taskCountTxt, rewardCountTxt;
    engine::Ref<engine::ui::Button> redeemButton;

    void Init(const LuckyDrawTaskData& task, std::function<void()> action);
    void Refresh(const LuckyDrawTaskData& task);
};

// The lucky draw: the activity's title, the marquee grid, the keys, the two prizes' progress,
// the task list, the winners' ticker, the prize pop-up and the first opening's guide. A run of
// the grid locks the draw button and closing; so does an advert under way.
class QzLuckyDrawPhoneView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDKExtends/UI/LuckyDrawPhone";
    static constexpr const char* kGuideKey = "qz_lucky_draw_guide";
    static constexpr const char* kAdPlacement = "LuckyDrawPhone";
    static constexpr const char* kTaskTypeKey = "task_type";
    static constexpr const char* kKeyFace = "Key";
    static constexpr const char* kAdsFace = "Ads";
    static constexpr const char* kLightRays = "guang";
    static constexpr const char* kTipsCaption = "TipsCaption";
    static constexpr const char* kLockName = "Lock";
    static constexpr const char* kCellIcon = "Icon";
    static constexpr const char* kCellText = "Des";
    static constexpr const char* kPhoneSuffix = "/10";
    static constexpr const char* kVoucherSuffix = "/20";
    static constexpr const char* kGuideName = "Lucky Draw";
    static constexpr float kTickerMargin = 195;
    static constexpr float kTickerSeconds = 10;
    static constexpr float kToastSeconds = 5;
    static constexpr int kGuideCanvases = 9;

    // Template references.
    engine::Ref<engine::ui::Button> close, peraturanBtn, drawBtn, phoneRedeemBtn, lazadaRedeemBtn, TipsOk, guideButton;
    engine::Ref<engine::ui::Text> title, tweenTxt, keyTxt, phoneInfoTxt, phoneInfoCountTxt, lazadaInfoTxt, lazadaCountTxt,
        toastTxt, guideText;
    engine::Ref<engine::ui::Image> phoneIcon, lazadaIcon, phonePrecent, lazadaPrecent, TipsIcon;
    engine::Ref<engine::ui::ScrollRect> viewScrollRect;
    engine::Ref<RotaryTablePanel> tablePanel;
    engine::Ref<engine::GameObject> toast, TipsView;
    std::vector<engine::Ref<LuckyDrawTaskItem>> luckyDrawTaskItems;
    engine::Ref<engine::GameObject> guidemask, mask, TextBg, hand;
    std::array<engine::Ref<engine::ui::Canvas>, kGuideCanvases> guideCanvas;

    // Own state.
    LuckyDrawPhone luckyDrawPhone;
    LazadaBean lazadaBean;
    std::vector<LuckyDrawTaskData> luckyDrawTasks;
    int32_t drawIndex = -1;
    bool lockView = false;
    bool isClickLazada = false;
    engine::Ref<engine::GameObject> drawBtnKey, drawBtnAds;
    engine::Ref<engine::Transform> guang;
    int32_t sortingOrder = 0;
    bool isGuideing = false;
    engine::Ref<engine::GameObject> guideTaget;
    int32_t guideIndex = 0;
    // A shopping-visit check under way.
    bool checkingVisit = false;

    static const std::array<const char*, 26>& names();

    void DrawBtnClick();
    // Rule 4: chooses the entry and starts the grid on it; false (nothing spent) when no entry
    // with a cell may be drawn.
    bool DrawEvent();
    void DrawBtnPlayAction(bool isBool);
    void AddKey(int count);
    void AddPhonekey(int count);
    void AddLazadakey(int count);
    void AddSign(int count);
    void AddLazada(int count);
    void ShowTipsView(int itemIndex);
    void ShowToast(const std::string& text);
    void CloseView();
    void TipsOkEvent();
    void PeraturanBtnClick();
    void StartGuide();
    void NextGuide();
    void OnNextGuide(engine::GameObject* button);
    void CloseGuide();
    enum class PosType { Top = 0, Middle = 1, Bottom = 2 };
    void TalkWindowPos(PosType pos);
    void WaitToDo(std::function<void()> action, float time);
    // The shopping-visit check (on the return to the application).
    void CheckVisit();
    // Whether a visit check's reply counts the visit: code 0 and an integer above 0.
    static bool VisitCounted(const std::string& reply, const char* log = "");
    // The ticker's next line.
    std::string TickerLine();
    // The cells that can hold an entry: the grid's cells that have one.
    int DrawableCells() const;

    static void BuildTemplate(engine::GameObject& root);
    // The page's art, a picture a job, then its labels, made ahead of its first opening.
    static void RegisterPreparations();

protected:
    void Start() override;
    void OnApplicationFocus(bool focus) override;

private:
    void PhoneInfoInit();
    void LazadaInfoInit();
    void TaskInit();
    void OnTaskClick(size_t row);
    void TweenInit();
    void FillCells();
    void PlayAdvert();
    void EnterGuideStep(int step);
    void Raise(int canvas);
    void PointHandAt(engine::GameObject* target);
    bool GuideBlocks(engine::GameObject* button) const;
    engine::Task Wait(std::function<void()> action, float time);
    int raised_ = -1;
};

// The rules page: the activity's dates and three rules naming the prizes.
class QzLuckyDrawRuleView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDKExtends/UI/LuckyDrawPhoneRule";
    static constexpr const char* kDateSeparator = ".";
    static constexpr const char* kRangeSeparator = " - ";

    engine::Ref<engine::ui::Text> data, rule1, rule2, rule3;
    engine::Ref<engine::ui::Button> close;

    // The activity's period: its first day to the day before the over date.
    static std::string Period(CalendarDay start, CalendarDay over);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
