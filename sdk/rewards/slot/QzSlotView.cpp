/*
 * Runs the slot page from spin to reward. Play goes through MiniGameShow::SpinClick, whose
 * callback starts three reels on the same award; the third reel's end starts PlayEnd, which
 * unlocks the page, shows the reward, counts the play and refreshes the buttons. UpdateBtn works
 * out the round's allowance on first use and closes the page when it is spent. The template part
 * builds the nodes and stores references to them directly in the page.
 */
#include "sdk/rewards/slot/QzSlotView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/ViewModelBase.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "sdk/rewards/minigames/MiniGameArt.h"
#include "sdk/rewards/minigames/MiniGameShow.h"
#include "sdk/rewards/slot/MachineItem.h"
#include "sdk/rewards/slot/ScrollMachine.h"
#include "sdk/rewards/slot/SlotModel.h"

namespace Zorvik::Marlo::QzSDK {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

SlotModel& Model() { return SlotModel::Instance(); }

}  // namespace

void QzSlotView::Start() {
    if (auto* b = backBtn.get()) b->onClick().AddListener([this] { Close(true); });
    if (auto* b = playBtn.get()) {
        b->onClick().AddListener([this] { Play(); });
        b->isOpenClickScale = true;
    }
    Layout();
}

// Reels are numbered 1 to 3 by position; a missing reel still uses up its number, so the others
// keep theirs.
void QzSlotView::Layout() {
    UpdateBtn();
    int index = 1;
    for (auto* reel : {match1.get(), match2.get(), match3.get()}) {
        if (reel) reel->Layout(index);
        ++index;
    }
}

// Fills both placeholders in one pass, so inserted digits are never scanned again. "{0}/{1}" with
// 1 and 5 gives "1/5".
std::string QzSlotView::FillPlays(const std::string& pattern, int done, int allowed) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Near the end, compare takes only the characters that are left, so a cut-off "{0" is
        // copied as plain text.
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += std::to_string(done);
            // Together with the loop's own step this skips the three characters of the
            // placeholder.
            i += 2;
        } else if (pattern.compare(i, 3, "{1}") == 0) {
            out += std::to_string(allowed);
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void QzSlotView::UpdateBtn() {
    // -1 marks the allowance as not yet worked out. It is computed once and then kept, so plays
    // counted by the model later do not shrink a round already under way.
    if (levelMaxPerRound == -1) {
        const QzGameSceneConfig config = Model().SceneConfig.value_or(QzGameSceneConfig::Default("Slot"));
        int r = config.levelMaxPerRound == -1 ? kUnlimitedRound : config.levelMaxPerRound;
        // The day's remainder caps the round: 5 per round, 20 per day and a current level of 18
        // give min(5, 2) = 2. A daily limit of -1 sets no cap.
        if (config.levelMaxPerDay != -1) r = std::min(r, config.levelMaxPerDay - Model().currentLevel());
        // A level past the daily limit would give a negative number, and -1 would read as not yet
        // worked out; 0 avoids both.
        levelMaxPerRound = std::max(r, 0);
    }
    // At least one play is required, so an allowance of 0 does not close the page as it opens.
    if (playTimes >= 1 && playTimes >= levelMaxPerRound) {
        Close(false);
        return;
    }
    if (auto* video = videoObj.get()) video->SetActive(Model().IsAdPlay());
    if (auto* text = currentText.get()) {
        // Progress is shown only when the round has two or more plays.
        if (levelMaxPerRound < 2)
            text->SetText(ViewModelBase::kBlank);
        else
            text->SetText(FillPlays(LanguageManager::Ins().GetTextByKey(kPlaysKey) + kPlaysSuffix, playTimes,
                                    levelMaxPerRound));
    }
}

void QzSlotView::Play() {
    // The cast relies on SpinClick handing its callback the same page it was given here.
    MiniGameShow::SpinClick(*this, Model(), kPlacement, [](QzView& page) { static_cast<QzSlotView&>(page).StartScroll(); });
}

void QzSlotView::StartScroll() {
    // Read once, so all three reels stop on the same award.
    const int id = Model().awardId;
    if (auto* reel = match1.get()) reel->StartScroll(id, nullptr);
    if (auto* reel = match2.get()) reel->StartScroll(id, nullptr);
    // Only this reel reports its end, so PlayEnd runs once per spin; the Ref covers a page that is
    // gone by then.
    if (auto* reel = match3.get()) {
        engine::Ref<QzSlotView> self(this);
        reel->StartScroll(id, [self] {
            if (auto* page = self.get()) page->StartCoroutine(page->PlayEnd());
        });
    }
}

engine::Task QzSlotView::PlayEnd() {
    co_await engine::Seconds(kEndSeconds);
    // Cleared before UpdateBtn below, because Close does nothing while the page is locked and a
    // finished round would stay open.
    isLockView = false;
    if (Model().IsAward()) {
        // Without a scene configuration the reward is shown without doubling.
        const bool doubles = Model().SceneConfig && Model().SceneConfig->doubles == 1;
        QzRewardView::ShowView(kPlacement, false, doubles);
    }
    // Counted whether or not the spin won, and before UpdateBtn compares it with the allowance.
    ++playTimes;
    // Closes the page when the round is used up; the destroy is deferred past this step.
    UpdateBtn();
}

// isClick tells a press of the back button (true) from the automatic close at the end of a round
// (false).
void QzSlotView::Close(bool isClick) {
    if (isLockView) return;
    MiniGameShow::ClosePage(*this, Model(), isClick, kPlacement);
}

// Counts quick taps, timing each from the one before rather than from the first. A longer pause
// starts again at 1; reaching kDebugTaps stores the console flag, opens the log view if a host
// exists and resets the count.
void QzSlotView::OpenDebug() {
    const double now = ViewModelBase::Now();
    if (now - lastClickTime > kDebugTapSeconds) {
        click = 1;
        lastClickTime = now;
        return;
    }
    if (++click >= kDebugTaps) {
        click = 0;
        engine::Prefs::SetInt(SDKGaming::kLogConsoleFlagKey, 1);
        if (auto* host = SDKGaming::instance()) host->ShowLogView();
        return;
    }
    lastClickTime = now;
}

// ---- template ----

void QzSlotView::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) { BuildTemplate(root); });
}

namespace {

constexpr float kReelWidth = 200;
constexpr float kReelGap = 40;
constexpr float kWindowHeight = 3 * 109;

// The time curve of a spin: a smooth rise from 0 to 1 over the share 0 … 1, held after it.
engine::ui::AnimationCurve SpinCurve() {
    // Rises steeply at first, reaches 0.86 of the way at 0.6 of the time and ends with slope 0, so
    // the reel slows into its stop.
    engine::ui::AnimationCurve curve({engine::ui::Keyframe(0, 0, 0, 2.2f), engine::ui::Keyframe(0.6f, 0.86f, 0.7f, 0.7f),
                                      engine::ui::Keyframe(1, 1, 0, 0)});
    return curve;
}

// Given to each reel as its item builder. The Image sits on a child node, where
// MachineItem::Layout finds it by searching the children.
void BuildMachineItem(GameObject& root) {
    root.rectTransform()->SetSizeDelta({117, 94});
    root.AddComponent<MachineItem>();
    auto* image = QzViewLayout::Node(&root, "Picture", {94, 94})->AddComponent<engine::ui::Image>();
    image->SetRaycastTarget(false);
}

}  // namespace

void QzSlotView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    // The title's click listener below captures this pointer directly; page and title belong to
    // the same root.
    auto* page = root.AddComponent<QzSlotView>();
    page->sceneType = SceneType::Slot;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    auto* panel = QzViewLayout::Panel(&root, "Machine", {900, 1100}, {0, 0}, Color::FromRGB(0x7A1F3D), 64);
    GameObject* machine = panel->gameObject();
    auto* title = QzViewLayout::Label(machine, "Title", "Lucky Slot", 84, QzViewLayout::kAccent, {800, 130}, {0, 440});
    // The title is the log console's quick-tap control.
    title->gameObject()->AddComponent<engine::ui::Button>()->onClick().AddListener([page] { page->OpenDebug(); });
    page->currentText = QzViewLayout::Label(machine, "Plays", "", 48, QzViewLayout::kTextSoft, {800, 80}, {0, 340});

    // Measures 720 by 367: three reels and two gaps take 680 by 327, which leaves a margin of 20
    // on each side.
    auto* window = QzViewLayout::Panel(machine, "Window", {3 * kReelWidth + 2 * kReelGap + 40, kWindowHeight + 40},
                                       {0, 40}, Color::FromRGB(0xFFF4DC), 32);
    // One picture per award index, in order, so position i holds picture i; the reels copy the
    // list but share the sprites.
    std::vector<std::shared_ptr<engine::render::Sprite>> sprites;
    for (int i = 0; i < SlotModel::kAwards; ++i) sprites.push_back(MiniGameArt::Picture(i, 94));
    ScrollMachine* reels[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Centres the three reels at x = -240, 0 and 240.
        float x = (i - 1) * (kReelWidth + kReelGap);
        auto* strip = QzViewLayout::Panel(window->gameObject(), "Reel" + std::to_string(i + 1),
                                          {kReelWidth, kWindowHeight}, {x, 0}, Color::FromRGB(0xFFFFFF), 16);
        // Clips the strip's pictures to the reel's window as they scroll.
        strip->gameObject()->AddComponent<engine::ui::RectMask2D>();
        auto* reel = strip->gameObject()->AddComponent<ScrollMachine>();
        reel->matchineItem = BuildMachineItem;
        reel->randomSprites = sprites;
        reel->curve = SpinCurve();
        reels[i] = reel;
    }
    page->match1 = reels[0];
    page->match2 = reels[1];
    page->match3 = reels[2];
    // The win line across the middle row.
    QzViewLayout::Panel(window->gameObject(), "WinLine", {3 * kReelWidth + 2 * kReelGap + 20, 6}, {0, 0},
                        Color(1, 0.3f, 0.3f, 0.6f), 3)
        ->SetRaycastTarget(false);

    // Filled in by ActionButton and kept as videoObj, which UpdateBtn shows only when the model
    // reports an ad play.
    GameObject* videoMark = nullptr;
    page->playBtn = MiniGameArt::ActionButton(machine, "SpinButton", "Spin", {520, 150}, {0, -380},
                                              Color::FromRGB(0x2BB673), &videoMark);
    page->videoObj = videoMark;
    auto* back = MiniGameArt::CloseButton(&root, {440, 860});
    page->backBtn = back;
}

}  // namespace Zorvik::Marlo::QzSDK
