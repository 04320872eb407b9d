// Index of this file:
//   page start and layout, unlocking, scratching, card flip, closing, template

#include "sdk/rewards/scratch/QzScratcherView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/diagnostics/reports/TrackModel.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/rewards/claims/QzRewardView.h"
#include "sdk/rewards/claims/SettlementModel.h"
#include "sdk/rewards/minigames/MiniGameArt.h"
#include "sdk/rewards/minigames/MiniGameShow.h"
#include "sdk/rewards/scratch/CardItem.h"
#include "sdk/rewards/scratch/CardLayout.h"
#include "sdk/rewards/scratch/EraseMask.h"
#include "sdk/rewards/scratch/ScratchCardModel.h"
#include "sdk/rewards/scratch/ScratcherCard.h"

namespace Zorvik::Marlo::QzSDK {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kLogPrefix = "[QzScratcherView] ";
// Number of covers and of award pictures that BuildTemplate makes for the cards. NextIndex also
// falls back on it when the page has no front card to ask.
constexpr int kCovers = 8;
// Cells of the 3 × 3 grid. BuildCard derives column and row with a fixed 3, so this number can't
// change without that arithmetic.
constexpr int kCells = 9;
// Side of the square shared by cover, grid, mask, lock panel and guide. Three cells of 200 and two
// gaps of 30 take 660, which leaves a margin of 10 on each side.
constexpr int kCoverSize = 680;
constexpr float kCellSize = 200;
constexpr float kCellGap = 30;
// Height of the grid and the mask above their card's centre. Lock panel and guide are children of
// the page and not of a card, so they add it to kFrontPos.y: -20 + 60 = 40.
constexpr float kGridY = 60;
// The labels' font sizes.
constexpr int kTitleSize = 80;
constexpr int kLeftLabelSize = 44;
constexpr int kCardsLeftSize = 56;
constexpr int kWinSize = 48;
constexpr int kTipsSize = 50;
const Vector2 kFrontPos{0, -20};
const Vector2 kBackPos{0, 60};

ScratchCardModel& Model() { return ScratchCardModel::Instance(); }

}  // namespace

// ---- page start and layout ----

void QzScratcherView::Start() {
    if (auto* b = closeBtn.get()) b->onClick().AddListener([this] { CloseView(true); });
    if (auto* b = videoBtn.get()) {
        b->onClick().AddListener([this] { VedioClick(); });
        b->isOpenClickScale = true;
    }
    // The two resting places belong to the roles "front" and "back", not to the card objects. They
    // have to be read before the first flip, whose tweens move the swapped cards to them.
    if (auto* c = currentCard.get()) currentCardPos = c->transform()->localPosition();
    if (auto* c = nextCard.get()) nextCardPos = c->transform()->localPosition();
    started = true;
    Layout();
}

void QzScratcherView::OnEnable() {
    QzView::OnEnable();
    // The id is kept so that OnDisable can remove exactly this listener. The lambda holds a bare
    // `this`, so the subscription must not outlive the page.
    settlementListener = SettlementModel::closeCallback().AddListener([this] { SettlementComplete(); });
}

void QzScratcherView::OnDisable() {
    SettlementModel::closeCallback().RemoveListener(settlementListener);
    settlementListener = 0;
    QzView::OnDisable();
}

// Brings cards, lock, guide and counter in line with the model. Runs from Start and again from
// GameEnd while the round has cards left. It leaves curCardIndex and nextCardIndex alone; only
// SettlementComplete moves them on.
void QzScratcherView::Layout() {
    CardInit();
    UpdateLockView();
    GuideCheck(false);
    UpdateLeftCard();
}

void QzScratcherView::CardInit() {
    CurCardUpdate(curCardIndex, false);
    NextCardUpdate(nextCardIndex);
    CardEventBind();
    // Emptying the list lets EaserStart report the same card index again after this layout.
    readyReportList.clear();
}

// `isLockEaser` can only add a lock. With false the cover still stays locked while the model
// reports the limit reached or a video due. SettlementComplete passes true to hold the cover
// during the flip.
void QzScratcherView::CurCardUpdate(int cardId, bool isLockEaser) {
    auto* card = currentCard.get();
    if (!card) return;
    card->Layout(cardId, true);
    card->SetCurCardEraseLock(isLockEaser || Model().IsUpLimit() || Model().IsAdPlay());
}

void QzScratcherView::NextCardUpdate(int cardId) {
    auto* card = nextCard.get();
    if (!card) return;
    card->Layout(cardId, false);
    // The waiting card is locked whatever the model says, since only the front card may be
    // scratched.
    card->SetCurCardEraseLock(true);
}

// Both cards get the same handlers because a flip turns the back card into the front one. The
// handlers work through the page's current index and card, so they stay right after a swap.
// CardInit comes here on each Layout; the flag limits the binding to the first time.
void QzScratcherView::CardEventBind() {
    if (isCardEventBind) return;
    isCardEventBind = true;
    for (auto* card : {currentCard.get(), nextCard.get()})
        if (card)
            card->BindEraseEvent([this] { EaserStart(); }, [this] { EaserEnd(); },
                                 [this](double percent) { EaserProgressUpdate(percent); });
}

void QzScratcherView::UpdateLockView() {
    auto* lock = lockView.get();
    auto* video = videoBtn.get();
    auto* tips = tipsText.get();
    // The limit is tested before the video: when both hold, the player sees the limit text and
    // gets no button, as a video could not open another card.
    if (Model().IsUpLimit()) {
        if (lock) lock->SetActive(true);
        if (video) video->gameObject()->SetActive(false);
        if (tips) tips->SetText(LanguageManager::Ins().GetTextByKey(kLimitTipKey));
    } else if (Model().IsAdPlay()) {
        if (lock) lock->SetActive(true);
        if (video) video->gameObject()->SetActive(true);
        if (tips) tips->SetText(LanguageManager::Ins().GetTextByKey(kVideoTipKey));
    } else if (lock) {
        // Hiding the panel is enough here, because the video button and the tip are its children
        // in the template.
        lock->SetActive(false);
    }
    // Restores the button in all three cases, since the `earned` callback in VedioClick hides it
    // for the time of an unlocked card.
    if (auto* close = closeBtn.get()) close->gameObject()->SetActive(true);
}

void QzScratcherView::UpdateLeftCard() {
    // -1 marks the round's cap as not worked out yet. It is computed once and then kept, so later
    // changes of the config or the day's count don't alter a running page.
    if (levelMaxPerRound == -1) {
        const QzGameSceneConfig config = Model().SceneConfig.value_or(QzGameSceneConfig::Default("LuckyScratch"));
        // A configured -1 means no cap per round and becomes 999, which keeps the subtractions
        // below meaningful.
        int r = config.levelMaxPerRound == -1 ? kUnlimitedRound : config.levelMaxPerRound;
        // The day's remaining cards can lower the round's cap: 5 a round, 20 a day and a current
        // level of 18 give min(5, 2) = 2. A negative daily value skips this step.
        if (config.levelMaxPerDay >= 0) r = std::min(r, config.levelMaxPerDay - Model().currentLevel());
        // Clamped at 0, so a used-up day can't produce -1 and be taken for "not worked out yet".
        levelMaxPerRound = std::max(r, 0);
    }
    totalCardNum = levelMaxPerRound - playTimes;
    if (auto* text = cardsLeftText.get()) text->SetText(std::to_string(totalCardNum - curCardIndex));
}

void QzScratcherView::GuideCheck(bool isAdBack) {
    // A locked card shows no finger. After a rewarded video the page has just opened the card
    // itself, so `isAdBack` skips this test.
    if (!isAdBack && (Model().IsUpLimit() || Model().IsAdPlay())) return;
    // EaserStart writes the key at the first scratch, so until then the guide comes back with each
    // check that gets this far.
    if (engine::Prefs::HasKey(kGuideDoneKey)) {
        if (auto* guide = guideView.get()) guide->SetActive(false);
        return;
    }
    StartCoroutine(UpdateFingerGuide());
}

engine::Task QzScratcherView::UpdateFingerGuide() {
    auto* guide = guideView.get();
    auto* hand = handObj.get();
    if (!guide || !hand) co_return;
    guide->SetActive(true);
    // The hand stays hidden until it stands on the first point; otherwise it would show for a
    // frame at its template position.
    hand->SetActive(false);
    co_await engine::EndOfFrame();
    // Works on a copy: the camera offset is added to the points below and would pile up in `path`
    // with each run of the guide.
    std::vector<Vector3> points = path.nodes;
    Vector3 origin;
    // Prefers the camera held by SDKGaming, if there is one and it is a render camera, then the UI
    // manager's. With neither, the origin stays zero and the points are used as they are.
    auto* camera = dynamic_cast<engine::render::Camera*>(SDKGaming::instance() ? SDKGaming::instance()->uiCamera.get()
                                                                                : nullptr);
    if (!camera) camera = SDKUIManager::Instance().UICamera();
    if (camera) origin = camera->transform()->position();
    for (auto& p : points) p = {p.x + origin.x, p.y + origin.y, 0};
    // front() on an empty vector is undefined, so an empty track ends here with the hand still
    // hidden.
    if (points.empty()) co_return;
    hand->transform()->SetPosition(points.front());
    hand->SetActive(true);
    engine::tween::DOPath(hand->transform(), points, kGuideSeconds, engine::tween::PathType::CatmullRom,
                   engine::tween::PathMode::Full3D, 10)
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(-1, engine::tween::LoopType::Restart);
}

// ---- unlocking ----

void QzScratcherView::VedioClick() {
    // isLockView is the page's busy flag, not the state of the lock panel. While it is set,
    // neither a second tap nor CloseView gets through, so each way out of the video has to clear
    // it.
    if (isLockView) return;
    isLockView = true;
    // The video's callbacks can arrive after the page is gone. Each one asks this reference for
    // the page and does nothing on null.
    engine::Ref<QzScratcherView> self(this);
    MiniGameShow::RewardedPlay play;
    play.loadFailed = [self] {
        if (auto* page = self.get()) {
            page->isLockView = false;
            // A failed load is reported as "not_unlocked"; a failed show below only frees the
            // page.
            page->ReportEvent_scratchButtomClick(false);
        }
    };
    play.showFailed = [self] {
        if (auto* page = self.get()) page->isLockView = false;
    };
    play.released = play.showFailed;
    // Opens the front card directly instead of through UpdateLockView, which would ask the model
    // again. The close button goes away too, so the player stays with the unlocked card until the
    // next UpdateLockView.
    play.earned = [self] {
        auto* page = self.get();
        if (!page) return;
        page->isLockView = false;
        if (auto* close = page->closeBtn.get()) close->gameObject()->SetActive(false);
        if (auto* lock = page->lockView.get()) lock->SetActive(false);
        if (auto* card = page->currentCard.get()) card->SetCurCardEraseLock(false);
        page->GuideCheck(true);
        page->ReportEvent_scratchButtomClick(true);
    };
    MiniGameShow::PlayRewarded(kPlacement, std::move(play));
}

void QzScratcherView::Report(const std::string& eventName, const std::map<std::string, std::string>& values) {
    // Name and values are copied into the callback, as the parameters are references that may be
    // gone by the time it runs.
    TrackModel::ReportEvent(eventName, values, [eventName, values] {
        engine::Log::Info("{}{} {}{}", QzView::kReportLogPrefix, eventName, nlohmann::json(values).dump(),
                          QzView::kReportLogSuffix);
    });
}

void QzScratcherView::ReportEvent_scratchButtomClick(bool isUnLock) {
    Report(kButtonEvent, {{kUnlockKey, isUnLock ? kUnlockedText : kNotUnlockedText}});
}

// ---- scratching ----

void QzScratcherView::EaserStart() {
    if (auto* guide = guideView.get()) guide->SetActive(false);
    // From here on GuideCheck hides the finger instead of starting it, on later openings of the
    // page too.
    engine::Prefs::SetInt(kGuideDoneKey, 1);
    // One start event for each card index: lifting the finger and scratching again must not report
    // twice. CardInit clears the list.
    if (std::find(readyReportList.begin(), readyReportList.end(), curCardIndex) != readyReportList.end()) return;
    Report(kStartEvent, {{kCardIndexKey, std::to_string(curCardIndex)}});
    readyReportList.push_back(curCardIndex);
}

void QzScratcherView::EaserEnd() {
    // GameEnd leaves curCardIndex unchanged, so the end event carries the same index as the card's
    // start event.
    StartCoroutine(GameEnd());
    Report(kEndEvent, {{kCardIndexKey, std::to_string(curCardIndex)}, {kGameKey, ReportNameOf(sceneType)}});
}

// The page shows no progress; this only fills the third handler that BindEraseEvent takes.
void QzScratcherView::EaserProgressUpdate(double) {}

engine::Task QzScratcherView::GameEnd() {
    // Blocks closing and the video button while the award cells animate.
    isLockView = true;
    MiniGameShow::PlaySound(SoundName::GameScratchComplete);
    if (auto* card = currentCard.get()) card->PlayCardAwardAni();
    co_await engine::Seconds(kEndSeconds);
    // Has to be cleared before the branch below, or CloseView would return at once and the
    // finished round would stay open.
    isLockView = false;
    ++playTimes;
    // With a cap of 3, the first and second card lead to a new layout and the third closes the
    // page. The flip to the next card waits for SettlementComplete.
    if (playTimes < levelMaxPerRound)
        Layout();
    else
        CloseView(false);
    // The page's destroy is deferred, so the reward page still opens from this step.
    const bool doubles = Model().SceneConfig && Model().SceneConfig->doubles == 1;
    QzRewardView::ShowView(kPlacement, false, doubles);
}

// ---- card flip ----

int QzScratcherView::NextIndex(int n) const {
    // The index also picks the cover: wrap at the covers too, so no index reads past them.
    int covers = currentCard ? static_cast<int>(currentCard->cards.size()) : kCovers;
    int wrap = std::min(totalCardNum, covers);
    // Without cards left there is nothing to wrap at, and index 0 still names a cover.
    if (wrap <= 0) return 0;
    int next = n + 1;
    // With 12 cards left and 8 covers the wrap is 8: index 6 gives 7, and 7 gives 8 - 8 = 0.
    return next > wrap - 1 ? next - wrap : next;
}

void QzScratcherView::SettlementComplete() {
    auto* front = currentCard.get();
    auto* back = nextCard.get();
    if (!front || !back) return;
    // Held through both stages of the flip and cleared as the last step of the second.
    isLockView = true;
    // The waiting card's index becomes the current one, so the player gets the very card that was
    // showing behind: (0, 1) becomes (1, 2).
    int n = nextCardIndex;
    curCardIndex = n;
    nextCardIndex = NextIndex(n);
    // Only the roles change here. Both objects still stand where they were, and the tweens below
    // bring them to their new places. The local pointers are read again because they still name
    // the old roles.
    std::swap(currentCard, nextCard);
    front = currentCard.get();
    back = nextCard.get();
    CurCardUpdate(curCardIndex, true);
    engine::Ref<QzScratcherView> self(this);
    // First stage: the old front card, now `back`, turns a quarter aside before the drawing order
    // changes.
    Vector3 backTurn = back->transform()->localEulerAngles() + Vector3{0, 0, 90};
    engine::tween::DOLocalRotate(back->transform(), backTurn, kFlipSeconds, engine::tween::RotateMode::FastBeyond360)
        .OnComplete([self] {
            auto* page = self.get();
            // Half a second has passed, so page and cards are looked up again instead of using the
            // pointers from before the tween.
            if (!page || !page->currentCard || !page->nextCard) return;
            auto* f = page->currentCard.get();
            auto* b = page->nextCard.get();
            // The new front takes over the old front's place among the siblings and so comes to be
            // drawn above it.
            f->transform()->SetSiblingIndex(b->transform()->GetSiblingIndex());
            // Undoes the quarter turn of the first stage: 0 went to 90 and now returns to 0.
            Vector3 backBack = b->transform()->localEulerAngles() - Vector3{0, 0, 90};
            auto group = engine::tween::DOTween::Sequence();
            // Second stage: the joined tweens run together with this one, so the stage lasts one
            // kFlipSeconds and the whole flip two, 1 second. The cards trade size and place.
            group.Append(engine::tween::DOScale(f->transform(), Vector3{1, 1, 1}, kFlipSeconds))
                .Join(engine::tween::DOLocalMove(f->transform(), page->currentCardPos, kFlipSeconds))
                .Join(engine::tween::DOScale(b->transform(), kBackScale, kFlipSeconds))
                .Join(engine::tween::DOLocalRotate(b->transform(), backBack, kFlipSeconds,
                                            engine::tween::RotateMode::FastBeyond360))
                .Join(engine::tween::DOLocalMove(b->transform(), page->nextCardPos, kFlipSeconds));
            group.OnComplete([self] {
                auto* p = self.get();
                if (!p || !p->currentCard || !p->nextCard) return;
                engine::tween::DOTween::Kill(p->currentCard->transform());
                engine::tween::DOTween::Kill(p->nextCard->transform());
                // The next picture goes in only now, when the old front lies behind; earlier, the
                // player would see it change during the move.
                p->NextCardUpdate(p->nextCardIndex);
                p->UpdateLockView();
                // Lifts the lock that CurCardUpdate set for the flip, under the same two
                // conditions. A card that needs a video stays locked until `earned`.
                if (!Model().IsUpLimit() && !Model().IsAdPlay()) p->currentCard->SetCurCardEraseLock(false);
                p->UpdateLeftCard();
                p->isLockView = false;
            });
        });
}

// ---- closing ----

void QzScratcherView::CloseView(bool isClick) {
    // Also stops the close button while a video, the award animation or a flip is running.
    if (isLockView) return;
    MiniGameShow::ClosePage(*this, Model(), isClick, kPlacement);
}

// ---- template ----

void QzScratcherView::RegisterTemplate() {
    // Stands before the template check, as the preparations have a guard of their own and are
    // wanted even if the path already has a template.
    RegisterPreparations();
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) { BuildTemplate(root); });
}

void QzScratcherView::RegisterPreparations() {
    // Preparations are kept for the whole process: registered once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The covers and pictures take longer than a frame to draw: one of each a job, ahead, with
    // the grey copy a picture is drawn in when it is not the card's award (both uploaded).
    using engine::render::RenderSystem;
    for (int i = 0; i < kCovers; ++i)
        engine::Resources::RegisterPreparation(kTemplatePath, [i] {
            // The sizes must be those BuildTemplate asks for, 680 for covers and 160 for pictures;
            // otherwise the work goes into art the page doesn't use.
            MiniGameArt::Cover(i, kCoverSize, kCoverSize);
            if (auto picture = MiniGameArt::Picture(i, 160); picture && picture->texture) {
                RenderSystem::PrepareTexture(picture->texture);
                RenderSystem::PrepareTexture(engine::render::Texture::GrayscaleOf(*picture->texture));
            }
        });
    // Its labels' fonts at the sizes they are drawn at, one a job (a few tenths of a
    // millisecond each): the back card's label is drawn smaller, as the card is.
    const std::pair<int, float> labels[] = {{kTitleSize, 1},     {kLeftLabelSize, 1}, {kCardsLeftSize, 1},
                                            {kWinSize, 1},       {kWinSize, kBackScale}, {kTipsSize, 1},
                                            {MiniGameArt::kActionLabelSize, 1}};
    for (auto [size, scale] : labels)
        engine::Resources::RegisterPreparation(kTemplatePath, [size, scale] {
            engine::render::TextSettings style;
            // Font and page scale are read when the job runs, not when it is registered.
            style.fontFamily = LanguageManager::Ins().DefaultFont();
            style.fontSize = size;
            style.pixelScale = QzViewLayout::PageScale() * scale;
            engine::render::TextLayout::PrepareFont(style);
        });
    // The first open shows the first two covers, each card scratching a copy of its own, which
    // is uploaded ahead too (a millisecond each).
    for (int i = 0; i < 2; ++i)
        engine::Resources::RegisterPreparation(kTemplatePath, [i] {
            // Indices 0 and 1 are the starting values of curCardIndex and nextCardIndex.
            if (auto cover = MiniGameArt::Cover(i, kCoverSize, kCoverSize))
                RenderSystem::PrepareTexture(engine::render::Texture::PrepareCopyOf(*cover));
        });
}

namespace {

// The award cell's pulse: a slow grow and shrink, looping.
std::shared_ptr<engine::ui::AnimationClip> AwardPulse() {
    // One clip serves the cells of both cards. The reset handler drops it, and the next call then
    // builds a new one.
    static std::shared_ptr<engine::ui::AnimationClip> clip;
    static engine::StaticReset reset([] { clip.reset(); });
    if (clip) return clip;
    clip = engine::ui::AnimationClip::Create("Award");
    clip->wrapMode = engine::ui::WrapMode::Loop;
    auto pulse = engine::ui::AnimationCurve::EaseInOut(0, 1, 0.4f, 1.15f);
    // The scale goes from 1 to 1.15 at 0.4 s and back to 1 at 0.8 s. First and last value agree
    // and the length ends on the last key, so the loop has no jump or pause.
    pulse.AddKey(0.8f, 1);
    clip->SetCurve("", engine::ui::AnimatedProperty::LocalScaleX, pulse);
    clip->SetCurve("", engine::ui::AnimatedProperty::LocalScaleY, pulse);
    clip->SetLength(0.8f);
    return clip;
}

// Builds one card and wires its parts into the ScratcherCard it returns. The order of the children
// counts: the mask is added after the grid so that the cover lies over the cells.
ScratcherCard* BuildCard(GameObject* parent, const std::string& name, Vector2 position,
                         const std::vector<std::shared_ptr<engine::render::Texture>>& covers,
                         const std::vector<std::shared_ptr<engine::render::Sprite>>& pictures,
                         const std::shared_ptr<engine::ui::Material>& grey) {
    auto* face = QzViewLayout::Panel(parent, name, {820, 1020}, position, Color::FromRGB(0xFFF4DC), 48);
    GameObject* go = face->gameObject();
    auto* card = go->AddComponent<ScratcherCard>();
    // Copies the list of pointers, so both cards share the cover textures; each EraseMask
    // scratches a private copy.
    card->cards = covers;

    GameObject* grid = QzViewLayout::Node(go, "Grid", {kCoverSize, kCoverSize}, {0, kGridY});
    auto* layout = grid->AddComponent<CardLayout>();
    layout->randomImages = pictures;
    layout->grayMat = grey;
    for (int i = 0; i < kCells; ++i) {
        // Cells run left to right and top to bottom around the centre: cell 0 lies at (-230, 230),
        // cell 5 at (230, 0).
        float x = (i % 3 - 1) * (kCellSize + kCellGap);
        float y = (1 - i / 3) * (kCellSize + kCellGap);
        auto* back = QzViewLayout::Panel(grid, "Cell" + std::to_string(i), {kCellSize, kCellSize}, {x, y},
                                         Color::FromRGB(0xF1E2C0), 28);
        auto* item = back->gameObject()->AddComponent<CardItem>();
        auto* icon = QzViewLayout::Node(back->gameObject(), CardItem::kIconName, {170, 170})
                         ->AddComponent<engine::ui::Image>();
        icon->SetRaycastTarget(false);
        item->cardIcon = icon;
        auto* ani = back->gameObject()->AddComponent<engine::ui::Animation>();
        // The cells rest until the clip is played, which keeps the pulse for the award.
        ani->playAutomatically = false;
        ani->clip = AwardPulse();
        item->ani = ani;
        layout->items.push_back(engine::Ref<CardItem>(item));
    }
    card->cardLayout = layout;

    // Same size and place as the grid, so no cell shows past the cover. The 680 cover on a 680
    // node also fits the mask's rule of one local unit per pixel.
    GameObject* maskGo = QzViewLayout::Node(go, "Mask", {kCoverSize, kCoverSize}, {0, kGridY});
    auto* raw = maskGo->AddComponent<engine::ui::RawImage>();
    auto* mask = maskGo->AddComponent<EraseMask>();
    mask->uiTex = raw;
    card->scratchers = mask;

    GameObject* row = QzViewLayout::Node(go, "WinRow", {620, 90}, {0, -400});
    auto* group = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // With control and expansion off, coin and text keep their own widths of 80 and 400 and are
    // centred as a pair in the row of 620.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    auto* coin = QzViewLayout::Node(row, "Coin", {80, 80})->AddComponent<engine::ui::Image>();
    coin->SetSprite(MiniGameArt::Picture(2, 80));
    auto* win = QzViewLayout::Label(row, "WinText", "Match 3 to win", kWinSize, Color::FromRGB(0x6B4A12), {400, 90});
    card->coinIcon = coin;
    card->leftCount = win;
    card->winLayout = row->rectTransform();
    return card;
}

}  // namespace

// Creates the page's parts from back to front: dim, labels, back card, front card, lock panel,
// close button and guide. Moving a block changes what covers what.
void QzScratcherView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzScratcherView>();
    page->sceneType = SceneType::ScratchCard;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    QzViewLayout::Label(&root, "Title", "Lucky Scratch", kTitleSize, QzViewLayout::kAccent, {900, 120}, {0, 780});
    QzViewLayout::Label(&root, "LeftLabel", "Cards left", kLeftLabelSize, QzViewLayout::kTextSoft, {400, 70}, {-60, 660});
    page->cardsLeftText =
        QzViewLayout::Label(&root, "CardsLeft", "", kCardsLeftSize, QzViewLayout::kAccent, {160, 90}, {170, 660});

    std::vector<std::shared_ptr<engine::render::Texture>> covers;
    std::vector<std::shared_ptr<engine::render::Sprite>> pictures;
    for (int i = 0; i < kCovers; ++i) {
        covers.push_back(MiniGameArt::Cover(i, kCoverSize, kCoverSize));
        pictures.push_back(MiniGameArt::Picture(i, 160));
    }
    auto grey = engine::ui::Material::Grayscale();
    // The back card is drawn first, below the front card.
    auto* back = BuildCard(&root, "CardB", kBackPos, covers, pictures, grey);
    // The same scale that a flip gives the card it sends back. At 0.92 the back card's top edge
    // lies at 60 + 469 = 529, the front card's at -20 + 510 = 490, so a strip of about 39 shows
    // above.
    back->transform()->SetLocalScale({kBackScale, kBackScale, 1});
    auto* front = BuildCard(&root, "CardA", kFrontPos, covers, pictures, grey);
    page->currentCard = front;
    page->nextCard = back;

    // Centred at (0, 40), right over the front card's cover. As a child of the page it stays there
    // while the cards move.
    auto* lock = QzViewLayout::Panel(&root, "LockView", {kCoverSize, kCoverSize}, {kFrontPos.x, kFrontPos.y + kGridY},
                                     Color(0.05f, 0.07f, 0.13f, 0.72f), 36);
    page->lockView = lock->gameObject();
    page->tipsText = QzViewLayout::Label(lock->gameObject(), "Tips", "", kTipsSize, QzViewLayout::kText, {600, 200}, {0, 110});
    GameObject* videoMark = nullptr;
    page->videoBtn = MiniGameArt::ActionButton(lock->gameObject(), "VideoButton", "Unlock", {460, 130}, {0, -110},
                                               Color::FromRGB(0x2BB673), &videoMark);

    page->closeBtn = MiniGameArt::CloseButton(&root, {440, 860});

    GameObject* guide = QzViewLayout::Node(&root, "Guide", {kCoverSize, kCoverSize}, {kFrontPos.x, kFrontPos.y + kGridY});
    auto* hand = QzViewLayout::Node(guide, "Hand", {120, 120})->AddComponent<engine::ui::Image>();
    hand->SetSprite(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Hand, 128));
    // The hand moves over the cover and must not catch the touches meant for the mask.
    hand->SetRaycastTarget(false);
    page->guideView = guide;
    page->handObj = hand->gameObject();
    // Hidden until GuideCheck decides that the finger is needed.
    guide->SetActive(false);
    // A zigzag over the cover, in world units from the UI camera (10 units a 1920-unit screen).
    constexpr float kWorld = 10.0f / 1920.0f;
    const float y0 = kFrontPos.y + kGridY;
    // The first point, (-220, 220), becomes (-220, 260) with y0 and about (-1.15, 1.35) in world
    // units. UpdateFingerGuide adds the camera's position.
    for (Vector2 p : {Vector2{-220, 220}, Vector2{220, 120}, Vector2{-220, 0}, Vector2{220, -120}, Vector2{-220, -220}})
        page->path.nodes.push_back({p.x * kWorld, (p.y + y0) * kWorld, 0});
}

}  // namespace Zorvik::Marlo::QzSDK
