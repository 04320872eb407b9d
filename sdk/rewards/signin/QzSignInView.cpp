/*
 * Builds the sign-in page and keeps its seven day cells in step with SignInModel. BuildTemplate
 * creates the nodes under fixed names, Awake finds them by those names and fills in the localised
 * text, and Start wires the buttons and draws the state. A claim click sets isLockView, which
 * blocks further claims and closing; either of the request's callbacks clears it, and success also
 * redraws.
 */
#include "sdk/rewards/signin/QzSignInView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "foundation/LanguageManager.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/DoubleExtensions.h"
#include "sdk/rewards/minigames/MiniGameShow.h"
#include "sdk/rewards/minigames/MiniGameArt.h"
#include "sdk/rewards/signin/SignInModel.h"

namespace Zorvik::Marlo::QzSDK {

using engine::Color;
using engine::GameObject;

namespace {

SignInModel& Model() { return SignInModel::Instance(); }

// Gives null for a missing parent or child, so callers can store the result unchecked and test it
// at use.
template <typename T>
T* Child(engine::Transform* parent, const char* name) {
    engine::Transform* t = parent ? parent->Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

GameObject* ChildObject(engine::Transform* parent, const char* name) {
    engine::Transform* t = parent ? parent->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetShown(const engine::Ref<GameObject>& go, bool shown) {
    if (auto* g = go.get()) g->SetActive(shown);
}

// Replaces from left to right and resumes behind the inserted text, so a replacement that contains
// the searched part is not replaced again. "{days} days" with "7" matches at 0, resumes at 1 and
// gives "7 days".
std::string ReplaceAll(std::string text, const std::string& part, const std::string& with) {
    // An empty part matches at every position, so the loop below would never end.
    if (part.empty()) return text;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size()))
        text.replace(at, part.size(), with);
    return text;
}

}  // namespace

// The pattern "Day {0}" with day 3 gives "Day 3"; a pattern without the placeholder comes back
// unchanged.
std::string QzSignInView::DayText(const std::string& pattern, int day) {
    return ReplaceAll(pattern, "{0}", std::to_string(day));
}

// Must run before UpdateView, which works only through the references collected here. Days are
// numbered from 1 in node names and from 0 in items, so "Day1" fills items[0].
void QzSignInView::Awake() {
    for (int d = 1; d <= kDays; ++d) {
        SignItem& item = items[static_cast<size_t>(d - 1)];
        // The template puts the cells inside "Panel", not directly under the page, hence the wider
        // search when this lookup fails.
        engine::Transform* cell = transform()->Find(kDayPrefix + std::to_string(d));
        if (!cell) {
            // Search the whole page: the cells may sit inside a panel.
            for (auto* t : gameObject()->GetComponentsInChildren<engine::RectTransform>(true))
                if (t->gameObject()->name == kDayPrefix + std::to_string(d)) cell = t;
        }
        // A day without a cell keeps empty references, which UpdateView passes over.
        if (!cell) continue;
        item.transform = cell;
        item.coinIcon = Child<engine::ui::Image>(cell, kCoinIconName);
        item.amoutText = Child<engine::ui::Text>(cell, kAmountName);
        item.mask = ChildObject(cell, kMaskName);
        item.signedIcon = ChildObject(cell, kSignedName);
        item.signEffect = ChildObject(cell, kEffectName);
        item.dayText = Child<engine::ui::Text>(cell, kDayTextName);
        if (auto* hidden = ChildObject(cell, kHiddenName)) hidden->SetActive(false);
        if (auto* day = item.dayText.get()) {
            day->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
            day->SetText(DayText(LanguageManager::Ins().GetTextByKey(kDayKey), d));
        }
    }
    // Title and rule labels are matched by node name alone, so they may sit at any depth.
    for (auto* text : gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
        const std::string& name = text->gameObject()->name;
        if (name == kRuleTextName)
            text->SetText(ReplaceAll(LanguageManager::Ins().GetTextByKey(kRuleKey), kRulePart, kRuleReplacement));
        else if (name == kTitleTextName)
            text->SetText(LanguageManager::Ins().GetTextByKey(kTitleKey));
    }
}

void QzSignInView::Start() {
    if (auto* b = closeBtn.get()) b->onClick().AddListener([this] { CloseView(); });
    if (auto* b = getBtn.get()) {
        b->onClick().AddListener([this] { GetReward(); });
        b->isOpenClickScale = true;
    }
    UpdateView();
}

// Redraws everything from the model's state and can be called repeatedly. The claim button is
// hidden once the model reports its limit.
void QzSignInView::UpdateView() {
    const VySignConfig& state = Model().State();
    if (auto* button = getBtn.get()) {
        button->gameObject()->SetActive(!Model().IsUpLimit());
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(button->rectTransform());
    }
    // Bounded by both lists: a state with three awards updates three cells, and one with ten still
    // stops at the seventh.
    const size_t days = std::min(state.awards.size(), items.size());
    for (size_t i = 0; i < days; ++i) {
        const VyAward& award = state.awards[i];
        SignItem& item = items[i];
        if (auto* icon = item.coinIcon.get()) SdkUtil::SetCurrencyIcon(icon, award.sysCode, award.sysIcon);
        if (auto* amount = item.amoutText.get()) amount->SetText(DoubleExtensions::ToCurrencyString(award.amount, true));
        // currentDay counts from 0. With currentDay 2 and checkedToday 0, Day1 and Day2 show as
        // claimed, Day3 has the highlight and later days are plain; checkedToday 1 turns Day3 to
        // claimed as well.
        const int day = static_cast<int>(i);
        if (day == state.currentDay) {
            SetShown(item.mask, state.checkedToday == 1);
            SetShown(item.signedIcon, state.checkedToday == 1);
            SetShown(item.signEffect, state.checkedToday == 0);
        } else if (day < state.currentDay) {
            SetShown(item.mask, true);
            SetShown(item.signedIcon, true);
            SetShown(item.signEffect, false);
        } else {
            SetShown(item.mask, false);
            SetShown(item.signedIcon, false);
            SetShown(item.signEffect, false);
        }
    }
}

void QzSignInView::GetReward() {
    MiniGameShow::PlaySound(SoundName::GameEnsure);
    // Tested after the sound, so a click on a locked page is heard but does nothing else.
    if (isLockView) return;
    Model().ReportEvent_spinClick();
    // Must come before the lock is set, because this path starts no request whose callback could
    // release it.
    if (Model().State().checkedToday == 1) {
        QzToastView::Show(kClaimedToast, false, kToastSeconds);
        return;
    }
    isLockView = true;
    // The callbacks hold a Ref and test it instead of capturing this, as the page may be gone when
    // they run.
    engine::Ref<QzSignInView> self(this);
    Model().ReqFinished([self] {
        if (auto* page = self.get()) page->reqFinishSuccess();
    },
                        [self] {
                            if (auto* page = self.get()) page->reqFinishFail();
                        });
}

void QzSignInView::reqFinishSuccess() {
    isLockView = false;
    // Redrawing reads the model again, so the claim must already be in its state by then.
    UpdateView();
}

// Only the lock is released, so the cells stay as they were and the claim can be tried again.
void QzSignInView::reqFinishFail() { isLockView = false; }

// Refused while a claim is pending. The report still uses the page after Destroy, so it relies on
// the object outliving this call.
void QzSignInView::CloseView() {
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

// ---- template ----

void QzSignInView::RegisterTemplate() {
    // Keeps a template that is already registered under this path.
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) { BuildTemplate(root); });
}

// Node names come from the same constants that Awake searches for, so change a name through its
// constant. Texts start empty because Awake or UpdateView fills them.
void QzSignInView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzSignInView>();
    page->sceneType = SceneType::SignIn;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {960, 1200}, {0, 0}, QzViewLayout::kPanel, 64)->gameObject();
    QzViewLayout::Label(panel, kTitleTextName, "", 72, QzViewLayout::kAccent, {860, 110}, {0, 510});
    QzViewLayout::Label(panel, kRuleTextName, "", 40, QzViewLayout::kTextSoft, {860, 80}, {0, 420});
    for (int d = 1; d <= kDays; ++d) {
        // Days 1 to 6 in two rows of three, day 7 wide below them.
        const bool last = d == kDays;
        // Days 1 to 6 sit 280 apart at width 260, leaving gaps of 20. Day 7's width of 820 equals
        // a full row: 3 * 260 + 2 * 20.
        const float w = last ? 820 : 260, h = 250;
        // Day 5 gives (4 % 3 - 1) * 280 = 0, the middle column, and y = -50, the second row.
        const float x = last ? 0 : ((d - 1) % 3 - 1) * 280.0f;
        const float y = last ? -330 : (d <= 3 ? 230 : -50);
        auto* cell = QzViewLayout::Panel(panel, kDayPrefix + std::to_string(d), {w, h}, {x, y},
                                         Color::FromRGB(0x24315A), 28);
        GameObject* c = cell->gameObject();
        QzViewLayout::Label(c, kDayTextName, "", 38, QzViewLayout::kTextSoft, {w, 60}, {0, 90});
        auto* coin = QzViewLayout::Node(c, kCoinIconName, {90, 90}, {0, 10})->AddComponent<engine::ui::Image>();
        // A starting picture; UpdateView sets the award's own icon for days that have one.
        coin->SetSprite(MiniGameArt::Picture(2, 90));
        QzViewLayout::Label(c, kAmountName, "", 44, QzViewLayout::kText, {w, 60}, {0, -80});
        QzViewLayout::Label(c, kHiddenName, "", 30, QzViewLayout::kText, {w, 40}, {0, 110});
        auto* effect = QzViewLayout::Panel(c, kEffectName, {w, h}, {}, Color(1, 0.78f, 0.24f, 0.28f), 28);
        // The highlight, mask and check mark cover the cell but let pointer input pass through.
        effect->SetRaycastTarget(false);
        auto* mask = QzViewLayout::Panel(c, kMaskName, {w, h}, {}, Color(0, 0, 0, 0.55f), 28);
        mask->SetRaycastTarget(false);
        auto* mark = QzViewLayout::Node(c, kSignedName, {110, 110})->AddComponent<engine::ui::Image>();
        mark->SetSprite(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Check, 128));
        mark->SetColor(Color::FromRGB(0x2BB673));
        mark->SetRaycastTarget(false);
        // All three markers start hidden because UpdateView touches only days with an award; with
        // an empty state the cells stay plain.
        effect->gameObject()->SetActive(false);
        mask->gameObject()->SetActive(false);
        mark->gameObject()->SetActive(false);
    }
    GameObject* videoMark = nullptr;
    page->getBtn = MiniGameArt::ActionButton(panel, "ClaimButton", "Claim", {520, 140}, {0, -520},
                                             Color::FromRGB(0x2BB673), &videoMark);
    page->videoObj = videoMark;
    page->closeBtn = MiniGameArt::CloseButton(&root, {440, 860});
}

}  // namespace Zorvik::Marlo::QzSDK
