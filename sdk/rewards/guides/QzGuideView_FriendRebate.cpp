/*
 * Leads the player through the friend rebate page in steps, filling its list with demo rows for
 * the first one. ShowView copies the host's references into the guide, Start shows the first text
 * and lifts the list, and each tap on the dim runs Step for the current guideIndex. The step at
 * index 4 waits for a tap on the invite button instead, after which the guide is marked as seen
 * and closed.
 */
#include "sdk/rewards/guides/QzGuideView_FriendRebate.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

engine::GameObject* ParentOf(const engine::Component* c) {
    return c ? c->gameObject()->parent() : nullptr;
}

std::string AccountCurrency() {
    std::string code = FrameConst::loginInfo ? FrameConst::loginInfo->accountDto.currency : std::string();
    // The table in DemoRows holds upper-case codes and compares exactly. The unsigned char
    // parameter matters because toupper is undefined for negative values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char ch) { return std::toupper(ch); });
    return code;
}

}  // namespace

std::vector<InvitedAdRebates> QzGuideView_FriendRebate::DemoRows(const std::string& currency) {
    struct Coins {
        const char* currency;
        double first, other;
    };
    static constexpr Coins kTable[] = {
        {"IDR", 300000, 150000}, {"BRL", 100, 50}, {"THB", 600, 300}, {"RUB", 2000, 1000}, {"NGN", 8000, 4000}};
    // Used when no table row matches, as without login info. The first row gets the larger amount:
    // BRL gives 100, 50, 50, and an unlisted currency 200, 100, 100.
    double first = 200, other = 100;
    for (const Coins& c : kTable)
        if (currency == c.currency) first = c.first, other = c.other;
    std::vector<InvitedAdRebates> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back({kDemoUserPrefix + std::to_string(i), kDemoNum[i], i == 0 ? first : other});
    return rows;
}

QzGuideView_FriendRebate* QzGuideView_FriendRebate::ShowView(const FriendRebateHost& rebateView) {
    // 0 covers a guide already seen, a missing page and a page whose canvas is at order 0.
    int c = OrderAbove(kSeenKey, rebateView.page.get());
    if (c == 0) return nullptr;
    auto* guide = Open<QzGuideView_FriendRebate>(SceneCommonType::GuideView_FriendRebate, c + 1);
    if (guide) {
        guide->rebateView = rebateView;
        // Ties the guide to the whole page, so closing the page mid-guide removes the guide as
        // well.
        guide->SetHost(rebateView.page.get());
    }
    return guide;
}

// Start, not Awake: ShowView hands the host over after the page object exists.
void QzGuideView_FriendRebate::Start() {
    SetStepText(kStepKeys[0]);
    HideHand();
    AddUser();
}

void QzGuideView_FriendRebate::AddUser() {
    // The parent of the scroll control is lifted, so everything under that parent shows above the
    // dim.
    engine::GameObject* area = rebateView.ScrollRectControl ? rebateView.ScrollRectControl->parent() : nullptr;
    // The host builds the rows, and the guide keeps references to those it gets back so that index
    // 1 can remove exactly these.
    if (rebateView.AddFriendItem)
        for (const auto& row : DemoRows(AccountCurrency()))
            if (auto* added = rebateView.AddFriendItem(row)) demoRows_.emplace_back(added);
    Lift(area);
}

void QzGuideView_FriendRebate::OnNextGuideClick() {
    // Set while the invite button is awaited, so taps on the dim can't skip that step.
    if (isBreakClick) return;
    Step(guideIndex);
}

// The index names the step being left: a tap at index 2 releases the friend count, shows text 3,
// lifts TodayTxt and leaves guideIndex at 3.
void QzGuideView_FriendRebate::Step(int index) {
    switch (index) {
        case 0:
            SetStepText(kStepKeys[1]);
            break;
        case 1:
            // A row may already have been destroyed with the host's list, hence the test on each
            // reference.
            for (auto& row : demoRows_)
                if (row) engine::Destroy(row.get());
            demoRows_.clear();
            Unlift();
            SetStepText(kStepKeys[2]);
            Lift(ParentOf(rebateView.FriendCountTxt.get()));
            break;
        case 2:
            Unlift();
            SetStepText(kStepKeys[3]);
            // Moves the text box from its template height of 230 to below the centre; index 4
            // moves it back.
            SetTextBoxAt({0, -230});
            Lift(rebateView.TodayTxt.get());
            break;
        case 3:
            Unlift();
            SetStepText(kStepKeys[4]);
            // Hidden after its lift is removed, so only the countdown shows during this step. The
            // next step switches it on again.
            if (auto* today = rebateView.TodayTxt.get()) today->SetActive(false);
            Lift(rebateView.CountDown.get());
            break;
        case 4: {
            if (auto* today = rebateView.TodayTxt.get()) today->SetActive(true);
            // Lift switched the countdown on, and Unlift does not undo that, so it is switched off
            // here.
            if (auto* countDown = rebateView.CountDown.get()) countDown->SetActive(false);
            Unlift();
            isBreakClick = true;
            SetStepText(kStepKeys[5]);
            SetTextBoxAt({0, 230});
            auto* invite = rebateView.InvitedBtn.get();
            // The hand goes to page order + 2, one above the button, which ShowButton lifts to
            // page order + 1.
            PointHandAt(invite ? invite->gameObject() : nullptr, 1);
            RefreshLayoutRebuilder();
            ShowButton(invite, [this] {
                Unlift();
                HideHand();
                // Must be cleared before OnNextGuideClick, which would otherwise return at once.
                isBreakClick = false;
                // Goes from 4 to 5, so the call below reaches the default case and finishes the
                // guide with the same tap.
                ++guideIndex;
                OnNextGuideClick();
            });
            return;  // neither the rebuild nor the count: the forced tap goes on
        }
        default:
            Finish(kSeenKey);
            break;
    }
    // Runs after the text has changed, so the box takes the height of the new text at once.
    RefreshLayoutRebuilder();
    ++guideIndex;
}

void QzGuideView_FriendRebate::RegisterTemplate() { RegisterTemplateOnce<QzGuideView_FriendRebate>(); }

void QzGuideView_FriendRebate::BuildTemplate(engine::GameObject& root) {
    BuildGuidePage<QzGuideView_FriendRebate>(root,
        SceneCommonType::GuideView_FriendRebate, true, engine::Vector2{0, 230});
}

}  // namespace Zorvik::Marlo::QzSDK
